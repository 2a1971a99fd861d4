#pragma once
// Text blocks for the pushed lines the push connection reads, used again
// once nobody holds them. The records of a line share one block (their
// fields are texts over its parts) and go to the rate receive queue, and
// rate rows and screens hold those texts on; the last of them mostly lets
// go on another thread than the one that made the block. Kept here, such a
// block is not freed there: when only this keeps it, the next line is
// written into it on the connection's thread.
//
// A block some text still shares is never written: a reader sees the
// characters it was given for as long as it holds them.
//
// One thread only (the push connection's).
#include <QString>
#include <QStringView>
#include <deque>

namespace push {

class ReusedTexts
{
public:
    // kept: the blocks kept at most (a busy one beyond them is let go and
    // freed by its last holder).
    explicit ReusedTexts(qsizetype kept = 512);

    // An unshared-but-for-this text of the characters: in a kept block
    // nobody else holds, when the oldest is such a block and has the room,
    // else in a new block, which is kept. The caller may write the text's
    // characters in place while it alone holds them beside this (a copy of
    // it written in place changes no text another holder reads).
    QString textOf(QStringView chars);

    qsizetype keptCount() const { return qsizetype(m_kept.size()); }

private:
    std::deque<QString> m_kept;
    qsizetype m_most;
};

} // namespace push
