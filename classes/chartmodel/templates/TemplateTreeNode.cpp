/*
 * Gives a template node its identity, its copying and its archive form. The constructor draws a
 * new identity; copy and initWithCoder then overwrite it with the existing one, so copies and
 * decoded nodes still equal their source. The archive methods extend those of ModelTreeNodeBase
 * and share one set of keys.
 */
#include "chartmodel/templates/TemplateTreeNode.h"

#include <QCryptographicHash>
#include <QUuid>
#include <typeinfo>
#include "chartmodel/settings/ChartSettings.h"

namespace {

// These strings are the field names inside stored archives, so changing one makes that field
// unreadable in templates already saved.
const QString kChartSettings = QStringLiteral("chartSettings");
const QString kIsDefault = QStringLiteral("isDefault");
const QString kDisplayName = QStringLiteral("displayName");
const QString kIsMovable = QStringLiteral("isMovable");
const QString kHashValue = QStringLiteral("hashValue");

// The hash of a fresh unique string: the first eight bytes of its digest.
quint64 newIdentity()
{
    const QByteArray digest = QCryptographicHash::hash(QUuid::createUuid().toByteArray(), QCryptographicHash::Sha1);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | quint8(digest.at(i));
    return value;
}

} // namespace

TemplateTreeNode::TemplateTreeNode()
    : m_hashValue(newIdentity())
{
}

std::shared_ptr<TemplateTreeNode> TemplateTreeNode::initWithName(const OptionalText &name)
{
    auto node = std::make_shared<TemplateTreeNode>();
    node->setName(name);
    return node;
}

std::shared_ptr<TemplateTreeNode> TemplateTreeNode::initGroupWithName(const OptionalText &name)
{
    auto node = initWithName(name);
    node->setIsGroup(true);
    return node;
}

std::shared_ptr<platform::ArchivedObject> TemplateTreeNode::copy() const
{
    auto node = std::make_shared<TemplateTreeNode>();
    node->setName(name());
    node->setIsGroup(isGroup());
    if (isGroup())
        node->setChildren(children());
    node->m_displayName = m_displayName;
    // Both nodes now point to one settings object, so an edit through either shows in both.
    // Archiving and decoding gives separate settings.
    node->m_chartSettings = m_chartSettings;
    node->m_isMovable = m_isMovable;
    node->m_isDefault = m_isDefault;
    node->m_hashValue = m_hashValue;
    return node;
}

// Lists the keys that encodeWithCoder writes and initWithCoder reads; a new field belongs in all
// three.
QStringList TemplateTreeNode::keysForEncoding() const
{
    return ModelTreeNodeBase::keysForEncoding()
        + QStringList{kChartSettings, kIsDefault, kDisplayName, kIsMovable, kHashValue};
}

void TemplateTreeNode::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    ModelTreeNodeBase::encodeWithCoder(coder);
    // A node without settings, such as a plain folder, writes no entry for this key.
    if (m_chartSettings)
        coder.encodeObject(m_chartSettings.get(), kChartSettings);
    coder.encodeBool(m_isDefault, kIsDefault);
    coder.encodeString(m_displayName, kDisplayName);
    coder.encodeBool(m_isMovable, kIsMovable);
    // The coder takes signed numbers, so an identity of 2^63 or more is stored as a negative one;
    // the cast back in initWithCoder restores the same 64 bits.
    coder.encodeInt64(qint64(m_hashValue), kHashValue);
}

void TemplateTreeNode::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    ModelTreeNodeBase::initWithCoder(coder);
    // ChartSettings brings every record it reads into the window's ranges.
    m_chartSettings = coder.decodeObjectForKey<ChartSettings>(kChartSettings);
    m_isDefault = coder.decodeBoolForKey(kIsDefault);
    m_displayName = coder.decodeStringForKey(kDisplayName).value_or(QString());
    m_isMovable = coder.decodeBoolForKey(kIsMovable);
    m_hashValue = quint64(coder.decodeInt64ForKey(kHashValue));
}

bool TemplateTreeNode::isEqual(const ModelTreeNodeBase &other) const
{
    // The exact class is checked first, so the cast is reached only for a TemplateTreeNode. A
    // subclass object is unequal even with the same identity.
    return typeid(other) == typeid(TemplateTreeNode)
        && static_cast<const TemplateTreeNode &>(other).m_hashValue == m_hashValue;
}
