#pragma once
// The View menu's font size as a test chooses it: while the object lives the
// UI settings answer the index chosen (the hooks installed before it answer
// everything else), and the hooks before it come back when it goes, also
// when an assertion ends the test early.
//
//     testsupport::FontSizeChoice fontSize;     // the default size
//     fontSize.choose(4);                       // Largest, as the menu tells it
#include <memory>

#include "appearance/UiSettingsHooks.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"

namespace testsupport {

class FontSizeChoice
{
public:
    explicit FontSizeChoice(int index = 1)
        : m_saved(uiSettingsHooks())
        , m_index(std::make_shared<int>(index))
    {
        UiSettingsHooks hooks = m_saved;
        hooks.menuFontSizeIndex = [chosen = m_index] { return *chosen; };
        setUiSettingsHooks(hooks);
    }
    ~FontSizeChoice() { setUiSettingsHooks(m_saved); }
    FontSizeChoice(const FontSizeChoice &) = delete;
    FontSizeChoice &operator=(const FontSizeChoice &) = delete;

    // The size of the index from now on; with tell, the change is posted as
    // the View menu posts it (the windows that observe it follow).
    void choose(int index, bool tell = true)
    {
        *m_index = index;
        if (tell)
            platform::NotificationCenter::defaultCenter().postNotificationName(kChangeFontNotification);
    }

private:
    UiSettingsHooks m_saved;
    std::shared_ptr<int> m_index;
};

} // namespace testsupport
