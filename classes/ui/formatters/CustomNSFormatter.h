#pragma once
// The base of the input formatters. A formatter sees the whole text that an
// edit would leave in its field and accepts it, refuses it (the field keeps
// its previous text) or replaces it by a limit value (the field shows the
// limit). The base has no rule and accepts every edit; each Validate… class
// adds one rule.
//
// Attach a formatter to a field with attachTo(): it then knows the field's
// text before each edit, which a few rules compare with. Used as a plain
// QValidator it takes the last text it let through as the text before.
#include <QPointer>
#include <QString>
#include <QValidator>
#include <QVariant>

class QLineEdit;

class CustomNSFormatter : public QValidator
{
    Q_OBJECT
public:
    struct Decision
    {
        enum Kind { Accept, Refuse, Replace };
        Kind kind = Accept;
        QString replacement; // the limit value shown in place of the text (Replace)

        static Decision accept() { return {Accept, {}}; }
        static Decision refuse() { return {Refuse, {}}; }
        static Decision replaceBy(const QString &text) { return {Replace, text}; }
        bool operator==(const Decision &other) const
        {
            return kind == other.kind && (kind != Replace || replacement == other.replacement);
        }
    };

    explicit CustomNSFormatter(QObject *parent = nullptr);

    // A value's text is the value itself; a text's value is the text.
    QString stringForObjectValue(const QVariant &value) const;
    bool getObjectValue(QVariant *value, const QString &string, QString *errorDescription) const;

    // The edit check: proposed is the whole text after the edit, original the
    // text before it.
    virtual Decision isPartialStringValid(const QString &proposed, const QString &original) const;

    // Installs this formatter as the field's validator (the field becomes its
    // parent) and follows the field's text from now on.
    void attachTo(QLineEdit *field);

    State validate(QString &input, int &pos) const override;

    // Helpers of the rules.
    // True when the whole text matches the pattern (a full match). A pattern
    // that is not a valid expression matches nothing.
    static bool matchesWhole(const QString &text, const QString &pattern);
    // The leading whole number of a text (white space and a sign may lead);
    // 0 when there is none; kept within the 32-bit range.
    static int leadingInteger(const QString &text);
    // The leading decimal number of a text; 0 when there is none.
    static double leadingDouble(const QString &text);

private:
    QPointer<QLineEdit> m_field;
    mutable QString m_lastText;
};
