/*
 * Runs the dialog that sets the deal and alert sounds and controls a sound track shared by the
 * whole process. The track, the dialog it reports to and the position timer sit in one static
 * Shared, so the track can play on after a dialog has gone. The constructor builds the widgets,
 * makes the track and then loads the stored setting, which may already start playback. Track
 * controls act on the live track at once, whereas deal and alert choices stay in the widgets until
 * Done writes them to the setting; Cancel reapplies the stored track values. A trial sound pauses
 * the track and its finish handler resumes it.
 */
#include "settings/SoundSettingDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "core/AppState.h"
#include "core/settings/SoundSetting.h"
#include "platform/Assert.h"
#include "platform/Bundle.h"
#include "platform/MainThread.h"
#include "settings/CustomViewSoundButton.h"
#include "settings/CustomViewSoundRemainBar.h"
#include "settings/SettingsPageKit.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateIntFrom0To100.h"
#include "ui/kit/QtDialogs.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/CustomViewSurroundedSoundSetting.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingskit;

namespace {

constexpr int kUserFile = SoundSetting::UserFile;
// The position display refreshes five times a second.
constexpr int kTimerMs = 200;

// The process-wide track, the dialog it reports to and the position timer.
struct Shared
{
    platform::SoundTrackPtr track;
    // Kept apart from the track pointer so that a backend that returned no track is not asked
    // again at each call.
    bool trackMade = false;
    // Both are QPointers because dialog and timer are destroyed by others; they read as null from
    // then on.
    QPointer<SoundSettingDlg> delegate;
    QPointer<QTimer> timer;
    // When set, it is asked for the path in place of the file dialog.
    SoundSettingDlg::FileChooser chooser;
};

Shared &shared()
{
    static Shared s;
    return s;
}

// The track's players end with the application object, before the
// process's statics.
void dropTrack()
{
    Shared &s = shared();
    // The handler goes first, so a track still held by someone else no longer reports here.
    if (s.track)
        s.track->setFinishedHandler(nullptr);
    s.track.reset();
    s.trackMade = false;
}

// Makes the track on the first call and returns the same pointer, possibly null, on later ones.
// After dropTrack() has cleared trackMade, the next call asks the backend again.
platform::SoundTrackPtr ensureTrack()
{
    Shared &s = shared();
    if (!s.trackMade) {
        s.trackMade = true;
        // Unlike trackMade, this flag is not cleared by dropTrack(), so the clean-up routine is
        // registered once even when the track is made again.
        static bool routineAdded = false;
        if (!routineAdded && QCoreApplication::instance()) {
            routineAdded = true;
            qAddPostRoutine(dropTrack);
        }
        s.track = platform::soundBackend()->trackNamed(SoundSettingDlg::kTrackName);
        // The dialog last loaded is the track's delegate, also once closed.
        if (s.track)
            s.track->setFinishedHandler([](bool finished) {
                // The delegate is looked up when the track ends, not when the handler is set, so
                // the report goes to the newest dialog. Once that dialog is destroyed the pointer
                // is null and the end of the track changes nothing here.
                if (SoundSettingDlg *dialog = shared().delegate)
                    dialog->trackDidFinish(finished);
            });
    }
    return s.track;
}

enum class Glyph { Play, Stop, Pause };

// The track button's look: a round face with its sign; lit (on), dark (off)
// or the press's highlight over either.
QPixmap drawnButton(Glyph glyph, int look)
{
    const int size = 34;
    // The pixmap has 68 by 68 pixels at a ratio of 2, so all drawing below uses 34 by 34 logical
    // units and stays sharp on dense screens.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lit = ColorDataBases::colorSoundBarFG().value_or(QColor(0x3c, 0x8d, 0xde));
    const QColor text = labelColour();
    // The inset of 1.5 leaves room for the outline: half of its 1.5 width lies outside the face,
    // so it reaches from 0.75 to 33.25 within the 34 units.
    const QRectF face(1.5, 1.5, size - 3, size - 3);
    // Look 2 is only a translucent white disc to be laid over the lit or dark image, so it returns
    // before any sign is drawn.
    if (look == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(face);
        return pixmap;
    }
    p.setPen(QPen(look == 0 ? lit.darker(120) : text, 1.5));
    p.setBrush(look == 0 ? lit : QColor(0, 0, 0, 0));
    p.drawEllipse(face);
    p.setPen(Qt::NoPen);
    p.setBrush(look == 0 ? QColor(Qt::white) : text);
    // With the centre at 17, the play triangle has its corners at (12, 9), (25, 17) and (12, 25),
    // and the pause bars span 10 to 15 and 19 to 24.
    const double c = size / 2.0;
    switch (glyph) {
    case Glyph::Play: {
        QPainterPath path;
        path.moveTo(c - 5, c - 8);
        path.lineTo(c + 8, c);
        path.lineTo(c - 5, c + 8);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case Glyph::Stop:
        p.drawRect(QRectF(c - 6.5, c - 6.5, 13, 13));
        break;
    case Glyph::Pause:
        p.drawRect(QRectF(c - 7, c - 7.5, 5, 15));
        p.drawRect(QRectF(c + 2, c - 7.5, 5, 15));
        break;
    }
    return pixmap;
}

// The theme's image wins; the drawn one is used only when the theme has none of that name.
QPixmap buttonImage(const char *name, Glyph glyph, int look)
{
    const QPixmap themed = themedImageNamed(QString::fromLatin1(name));
    return themed.isNull() ? drawnButton(glyph, look) : themed;
}

void setButtonImages(CustomViewSoundButton *button, const char *base, Glyph glyph)
{
    // The base name gets a suffix per look, so "song_sound_setting_play" is looked up with "_on",
    // "_off" and "_on_click". Each joined array lives until the whole call ends, which keeps its
    // constData() valid.
    const QByteArray b(base);
    button->setOnImage(buttonImage(QByteArray(b + "_on").constData(), glyph, 0),
                       buttonImage(QByteArray(b + "_off").constData(), glyph, 1),
                       buttonImage(QByteArray(b + "_on_click").constData(), glyph, 2));
}

// What a deal or alert sound that cannot be made, or the user's file that
// cannot be played, falls back to: the standard sound read from its file.
platform::SoundPtr standardSound(bool deal)
{
    const OptionalText name = deal ? SoundSetting::dealSoundFileNameWithType(SoundSetting::StandardSound)
                                   : SoundSetting::alertSoundFileNameWithType(SoundSetting::StandardSound);
    // Null is returned when the setting gives no name or the wav is not found, so callers must
    // check the result.
    const QString path = name ? platform::Bundle::resourcePath(*name, QStringLiteral("wav")) : QString();
    return path.isEmpty() ? nullptr : platform::soundBackend()->soundWithContentsOfFile(path);
}

// Lets code on another thread pause and resume the track: off the main thread the call goes
// through runOnMain, because the static functions read shared state without a lock. The lambdas
// capture nothing, so nothing has to outlive the caller.
class TrackPreview : public SoundPreview
{
public:
    void pause() override
    {
        if (platform::isMainThread())
            SoundSettingDlg::pause();
        else
            platform::runOnMain([] { SoundSettingDlg::pause(); });
    }
    void resume() override
    {
        if (platform::isMainThread())
            SoundSettingDlg::resume();
        else
            platform::runOnMain([] { SoundSettingDlg::resume(); });
    }
};

// The user's own sound file, chosen in Qt's file dialog over the window.
QString chooseSoundFile(QWidget *window)
{
    QFileDialog dialog(window, text("sound_choose_file"), QString(), QStringLiteral("WAV (*.wav *.WAV)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A refused dialog and an empty selection both give an empty string, which chooseFile() takes
    // as "leave the path alone".
    if (QtDialogs::runModal(&dialog, window) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

// ---------------------------------------------------------------------------
// The application's track rules

platform::SoundTrackPtr SoundSettingDlg::sharedTrack()
{
    // Does not create the track: null until ensureTrack() has run, and again after a drop.
    return shared().track;
}

void SoundSettingDlg::resetSharedTrackForTesting()
{
    dropTrack();
    shared().delegate = nullptr;
}

void SoundSettingDlg::setFileChooser(FileChooser chooser)
{
    shared().chooser = std::move(chooser);
}

SoundPreview &SoundSettingDlg::soundPreview()
{
    static TrackPreview preview;
    return preview;
}

void SoundSettingDlg::playSoundWhenLoadMainWin()
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto setting = SoundSetting::getSoundSetting();
    // Any other state returns before ensureTrack(), so the track is not even created for a user
    // who had stopped it.
    if (setting->soundState != Playing && setting->soundState != Paused)
        return;
    platform::SoundTrackPtr track = ensureTrack();
    // A stored Paused becomes Playing here. The stored percent is not applied, so play starts at
    // the track's own position.
    setting->soundState = Playing;
    if (track)
        track->play();
}

// Pauses the track without touching the stored state. That state staying at Playing is what lets
// resume() tell this pause from one the user saved.
void SoundSettingDlg::pause()
{
    const auto setting = SoundSetting::getSoundSetting();
    const platform::SoundTrackPtr track = shared().track;
    if (setting->soundState == Playing && track && track->isPlaying())
        track->pause();
}

void SoundSettingDlg::resume()
{
    const auto setting = SoundSetting::getSoundSetting();
    const platform::SoundTrackPtr track = shared().track;
    // Only a paused track goes on: one the user stopped stays stopped.
    if (setting->soundState == Playing && track && track->isPaused())
        track->play();
}

// ---------------------------------------------------------------------------
// The dialog

SoundSettingDlg::SoundSettingDlg(QWidget *parent)
    : SingleDialog(WindowClass::OtherWindow, parent)
{
    setObjectName(QStringLiteral("SoundSettingDlg"));
    // The constructor does all the building and loading, so show() only has to run the finished
    // dialog.
    windowDidLoad();
}

SoundSettingDlg::~SoundSettingDlg()
{
    // The trial sounds are shared pointers and can outlive the dialog, so their handlers are taken
    // off here.
    if (m_currentDealSound)
        m_currentDealSound->setFinishedHandler(nullptr);
    if (m_currentAlertSound)
        m_currentAlertSound->setFinishedHandler(nullptr);
}

// Fractions of a second are cut, seconds padded to two digits and negative times shown as zero.
// Minutes are not split into hours: 75.9 and 3725 give "1:15 / 62:05".
QString SoundSettingDlg::timeText(double elapsed, double duration)
{
    auto part = [](double t) {
        const long minutes = long(t / 60);
        const long seconds = long(t - minutes * 60.0);
        return QStringLiteral("%1:%2%3").arg(minutes).arg(seconds < 10 ? QStringLiteral("0") : QString()).arg(seconds);
    };
    return part(std::max(0.0, elapsed)) + QStringLiteral(" / ") + part(std::max(0.0, duration));
}

void SoundSettingDlg::buildGroup(bool deal, CustomViewSurroundedSoundSetting *frame)
{
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(12, 24, 12, 10);
    // Radios are appended in order of type, so a position in this list is the sound type;
    // setStateForRadioButton() and changeTooltip() look them up that way.
    QList<QRadioButton *> &radios = deal ? m_dealRadios : m_alertRadios;
    // The index is the type: 0 is the standard sound, 5 the user's file, and the null entries
    // between are the numbered sounds.
    const char *const titles[] = {"sound_standard", nullptr, nullptr, nullptr, nullptr, "sound_setting"};
    auto *choices = new QHBoxLayout;
    for (int type = 0; type <= 5; ++type) {
        QString title;
        if (titles[type])
            title = text(titles[type]);
        else if (type <= 3)
            title = deal ? SoundSetting::extraDealSoundNameWithIndex(type - 1)
                         : SoundSetting::extraAlertSoundNameWithIndex(type - 1);
        auto *radio = new QRadioButton(title, frame);
        // Auto-exclusive siblings would not allow the checked one to be unchecked, and
        // setStateForRadioButton() clears all of them before it checks one.
        radio->setAutoExclusive(false);
        radio->setObjectName(QStringLiteral("%1Sound%2Btn").arg(deal ? "deal" : "alert").arg(type));
        styleButton(radio);
        radios.append(radio);
        // The layout's fourth numbered sound has no file: never shown.
        const int shown = deal ? SoundSetting::extraDealSound() : SoundSetting::extraAlertSound();
        // With two extra sounds, types 1 and 2 show while 3 and 4 are hidden; types 0 and 5 are
        // outside this test. Hidden radios still exist, so list positions keep matching types.
        if (type >= 1 && type <= 4 && type > shown)
            radio->hide();
        // The last radio goes into the row below, beside the path field and the choose button.
        if (type < 5)
            choices->addWidget(radio);
        // clicked is emitted by the user's action but not by setChecked(), so refreshing the
        // radios from code does not come back here.
        connect(radio, &QRadioButton::clicked, this, [this, deal, type] {
            if (deal)
                didClickDealSound(type);
            else
                didClickAlertSound(type);
        });
    }
    choices->addStretch(1);
    grid->addLayout(choices, 0, 0, 1, 6);
    auto *path = new QLineEdit(frame);
    path->setObjectName(deal ? QStringLiteral("dealSoundPathTextfield") : QStringLiteral("alertSoundPathTextfield"));
    path->setReadOnly(true);
    auto *choose = new QPushButton(text("sound_choose_file"), frame);
    choose->setObjectName(deal ? QStringLiteral("dealChooseSoundBtn") : QStringLiteral("alertChooseSoundBtn"));
    // Without this Enter could press a focused or neighbouring button instead of Done, the
    // dialog's default.
    choose->setAutoDefault(false);
    grid->addWidget(radios.at(5), 1, 0);
    grid->addWidget(path, 1, 1, 1, 4);
    grid->addWidget(choose, 1, 5);

    QLabel *volume = label("sound_box_title", frame, deal ? "dealVolume" : "alertVolume");
    auto *input = new TextFieldCatchScrollWheel(frame);
    input->setObjectName(deal ? QStringLiteral("dealInput") : QStringLiteral("alertInput"));
    input->setFixedWidth(48);
    // The formatter does the refusing and refuseOutOfRange() only shows the message. Zero is
    // allowed for deals and alerts, whereas the track's volume starts at 1.
    auto *formatter = new ValidateIntFrom0To100(input);
    formatter->attachTo(input);
    refuseOutOfRange(input, text("sound_volume_range_message").arg(0).arg(100));
    auto *stepper = new ArrowStepper(frame);
    stepper->setMinValue(0);
    stepper->setMaxValue(100);
    QLabel *unit = label("sound_unit", frame, deal ? "dealUnit" : "alertUnit");
    auto *mute = new QCheckBox(text(deal ? "sound_deal_mute" : "sound_alert_mute"), frame);
    mute->setObjectName(deal ? QStringLiteral("dealMute") : QStringLiteral("alertMute"));
    styleButton(mute);
    auto *play = new QPushButton(text(deal ? "sound_deal_play_btn" : "sound_alert_play_btn"), frame);
    play->setObjectName(deal ? QStringLiteral("dealPlayBtn") : QStringLiteral("alertPlayBtn"));
    play->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(volume);
    row->addWidget(input);
    row->addWidget(stepper);
    row->addWidget(unit);
    row->addSpacing(16);
    row->addWidget(mute);
    row->addStretch(1);
    row->addWidget(play);
    grid->addLayout(row, 2, 0, 1, 6);
    grid->setColumnStretch(1, 1);

    // Field and stepper mirror each other without a loop: setText() does not emit textEdited, so a
    // step updates the field and stops there.
    connect(stepper, &ArrowStepper::clicked, this,
            [input, stepper] { input->setText(QString::number(int(stepper->value()))); });
    connect(input, &QLineEdit::textEdited, this,
            [input, stepper] { stepper->setValue(CustomNSFormatter::leadingInteger(input->text())); });
    // The arrow keys step the field's own value.
    input->setCommandHandler([stepper, input](TextFieldCatchScrollWheel::Command command) {
        // The stepper moves first, within its own limits, and the field then copies its value.
        // Commands other than up and down return false.
        if (command == TextFieldCatchScrollWheel::Command::MoveUp)
            stepper->clickUp();
        else if (command == TextFieldCatchScrollWheel::Command::MoveDown)
            stepper->clickDown();
        else
            return false;
        input->setText(QString::number(int(stepper->value())));
        return true;
    });
    connect(choose, &QPushButton::clicked, this, [this, deal] { chooseFile(deal); });
    connect(play, &QPushButton::clicked, this, [this, deal] { trialPlay(deal); });

    (deal ? m_dealMute : m_alertMute) = mute;
    (deal ? m_dealInput : m_alertInput) = input;
    (deal ? m_dealStepper : m_alertStepper) = stepper;
    (deal ? m_dealPath : m_alertPath) = path;
    (deal ? m_dealChoose : m_alertChoose) = choose;
    (deal ? m_dealPlayBtn : m_alertPlayBtn) = play;
}

// Builds the three frames, wires them up and then fills them. The order at the end matters:
// loading needs the widgets and the shared track, and the radios need the types that loading
// reads.
void SoundSettingDlg::windowDidLoad()
{
    setWindowTitle(text("sound_dlg_title"));
    paintWindowBackground(this);
    auto *layout = new QVBoxLayout(this);
    auto makeFrame = [this, layout](const char *key, const char *name) {
        auto *frame = new CustomViewSurroundedSoundSetting(this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setTitleSoundSetting(text(key));
        frame->setTextColorSoundsetting(labelColour());
        layout->addWidget(frame);
        return frame;
    };
    buildGroup(true, makeFrame("sound_deal_label", "viewSurroundedDeal"));
    buildGroup(false, makeFrame("sound_alert_label", "viewSurroundedAlert"));

    CustomViewSurroundedSoundSetting *track = makeFrame("Sound_Track_Title", "viewSurroundedSoundTrack");
    auto *grid = new QGridLayout(track);
    grid->setContentsMargins(12, 24, 12, 10);
    auto *buttons = new QHBoxLayout;
    auto makeTrackButton = [this, track, buttons](const char *image, Glyph glyph, const char *titleKey,
                                                  const char *name) {
        auto *column = new QVBoxLayout;
        auto *button = new CustomViewSoundButton(track);
        button->setObjectName(QString::fromLatin1(name));
        setButtonImages(button, image, glyph);
        button->setFixedSize(34, 34);
        // Presses are routed to setOnAtView(), which decides whether the state may change.
        button->setOnAtViewHandler([this](CustomViewSoundButton *b) { setOnAtView(b); });
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addWidget(label(titleKey, track, QByteArray(QByteArray(name) + "Title").constData()), 0,
                          Qt::AlignHCenter);
        buttons->addLayout(column);
        return button;
    };
    m_playBtn = makeTrackButton("song_sound_setting_play", Glyph::Play, "Sound_Track_Play", "playBtn");
    m_stopBtn = makeTrackButton("song_sound_setting_stop", Glyph::Stop, "Sound_Track_Stop", "stopBtn");
    m_pauseBtn = makeTrackButton("song_sound_setting_pause", Glyph::Pause, "Sound_Track_Pause", "pauseBtn");
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 0, 1, 4);
    m_remainBar = new CustomViewSoundRemainBar(track);
    m_remainBar->setObjectName(QStringLiteral("remainBar"));
    m_remainBar->setFGColor(ColorDataBases::colorSoundBarFG().value_or(QColor(0x3c, 0x8d, 0xde)),
                            ColorDataBases::colorSoundBarBG().value_or(QColor(0xc8, 0xc8, 0xc8)));
    m_remainBar->setSelectBarHandler([this](double percent) { selectBar(percent); });
    m_timeRemain = new QLabel(timeText(0, 0), track);
    m_timeRemain->setObjectName(QStringLiteral("timeRemain"));
    setTextColour(m_timeRemain, labelColour());
    grid->addWidget(m_remainBar, 1, 0, 1, 3);
    grid->addWidget(m_timeRemain, 1, 3);
    auto *row = new QHBoxLayout;
    row->addWidget(label("Sound_Track_Volume", track, "soundTitle"));
    m_volumeTf = new TextFieldCatchScrollWheel(track);
    m_volumeTf->setObjectName(QStringLiteral("volumeTf"));
    m_volumeTf->setFixedWidth(48);
    auto *formatter = new ValidateIntFrom0To100(m_volumeTf);
    formatter->attachTo(m_volumeTf);
    refuseOutOfRange(m_volumeTf, text("sound_volume_range_message").arg(1).arg(100));
    m_volumeStepper = new ArrowStepper(track);
    m_volumeStepper->setMinValue(1);
    m_volumeStepper->setMaxValue(100);
    row->addWidget(m_volumeTf);
    row->addWidget(m_volumeStepper);
    row->addWidget(label("sound_unit", track, "percentTitle"));
    row->addSpacing(20);
    row->addWidget(label("Sound_Track_Repeat", track, "repeatTitle"));
    m_repeatRd = new RadioMatrix(1, 2, track);
    m_repeatRd->setObjectName(QStringLiteral("repeatRd"));
    // Tag 0 means repeat on and tag 1 repeat off; the rest of the class tests selectedTag() == 0
    // for repeat.
    m_repeatRd->setCell(0, 0, 0, text("Sound_Track_Repeat_ON"));
    m_repeatRd->setCell(0, 1, 1, text("Sound_Track_Repeat_OFF"));
    m_repeatRd->setTextColor(labelColour());
    row->addWidget(m_repeatRd);
    row->addStretch(1);
    grid->addLayout(row, 2, 0, 1, 4);
    grid->setColumnStretch(0, 1);

    m_cancelBtn = new QPushButton(text("button_cancel"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setAutoDefault(false);
    m_doneBtn = new QPushButton(text("button_done"), this);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_cancelBtn);
    bottom->addWidget(m_doneBtn);
    layout->addLayout(bottom);

    connect(m_doneBtn, &QPushButton::clicked, this, [this] { doneBtnClick(); });
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { cancelBtnClick(); });
    connect(m_volumeTf, &QLineEdit::textEdited, this, [this] { volumeTextDidChange(); });
    connect(m_volumeStepper, &ArrowStepper::clicked, this, [this] {
        // didClickVolumeStepper() reads only m_volumeNum, so the stepper's value has to be stored
        // first.
        m_volumeNum = qint64(m_volumeStepper->value());
        didClickVolumeStepper();
    });
    m_volumeTf->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp)
            incrementVolume();
        else if (command == TextFieldCatchScrollWheel::Command::MoveDown)
            decrementVolume();
        // Returns false for up and down too, although both have been acted on, unlike the handler
        // of the deal and alert fields.
        return false;
    });
    connect(m_repeatRd, &RadioMatrix::activated, this, [this] { didClickRepeatRd(); });

    // The track and its position display, and the dialog as its delegate.
    ensureTrack();
    Shared &s = shared();
    s.delegate = this;
    // At most one timer runs for the process. It is a child of the dialog that made it, so it dies
    // with that dialog and the pointer turns null for the next one.
    if (!s.timer) {
        auto *timer = new QTimer(this);
        timer->setInterval(kTimerMs);
        connect(timer, &QTimer::timeout, this, [this] { updateTimeRemaining(); });
        timer->start();
        s.timer = timer;
    }

    loadSoundSetting();
    setStateForRadioButton();
    changeTooltip();
    // Applied after all child widgets have been made, so that the font can reach them.
    ApplicationFont::applyAppFont(this);
    m_dealMute->setFocus(Qt::OtherFocusReason);
    updateTimeRemaining();
}

void SoundSettingDlg::show(QWidget *parent)
{
    runModal(parent);
}

// Copies the stored setting into the widgets and brings the live track into line with it. Setting
// the state can start, pause or stop the track, so this is more than a display refresh.
void SoundSettingDlg::loadSoundSetting()
{
    m_soundSetting = SoundSetting::getSoundSetting();
    const SoundSetting &r = *m_soundSetting;
    // Field and stepper are both set, because setText() from code does not trigger the link
    // between them.
    m_dealStepper->setValue(r.dealValue);
    m_dealInput->setText(QString::number(r.dealValue));
    m_dealMute->setChecked(r.isDealMute);
    m_dealPath->setText(r.dealSoundPath.value_or(QString()));
    m_dealPath->setToolTip(m_dealPath->text());
    m_dealSoundType = r.dealSoundPlayType;
    m_alertStepper->setValue(r.alertValue);
    m_alertInput->setText(QString::number(r.alertValue));
    m_alertMute->setChecked(r.isAlertMute);
    m_alertPath->setText(r.alertSoundPath.value_or(QString()));
    m_alertPath->setToolTip(m_alertPath->text());
    m_alertSoundType = r.alertSoundPlayType;

    const platform::SoundTrackPtr track = shared().track;
    // A track that plays on from an earlier dialog shows as playing.
    const int state = track && track->isPlaying() ? int(Playing) : r.soundState;
    // The fraction is turned into a position, so 0.25 of a 200 second track gives 50 seconds. When
    // the state is Playing the position is left alone, which keeps a running track from jumping.
    if (track && state != Playing)
        track->setCurrentTime(std::clamp(r.percent, 0.0, 1.0) * track->duration());
    setSoundSettingState(state);
    setVolume(r.volume);
    m_repeatRd->selectCellWithTag(r.isRepeat ? 0 : 1);
    // Called directly so that the loaded repeat choice reaches the track as well as the radio
    // matrix.
    didClickRepeatRd();
    // The temporary looks come last: setSoundSettingState() clears some of them and would wipe
    // values restored earlier.
    m_playBtn->setOnTemporary(r.isOnTemporaryInPlayBtn);
    m_pauseBtn->setOffTemporary(r.isOffTemporaryInPauseBtn);
}

// Rebuilds both groups from the two type members, whichever was clicked. The path field and choose
// button are enabled only while the user's file is the choice.
void SoundSettingDlg::setStateForRadioButton()
{
    for (QRadioButton *r : std::as_const(m_dealRadios))
        r->setChecked(false);
    for (QRadioButton *r : std::as_const(m_alertRadios))
        r->setChecked(false);
    const bool dealFile = m_dealSoundType == kUserFile;
    const bool alertFile = m_alertSoundType == kUserFile;
    m_dealChoose->setEnabled(dealFile);
    m_dealPath->setEnabled(dealFile);
    m_alertChoose->setEnabled(alertFile);
    m_alertPath->setEnabled(alertFile);
    // value() gives null for a type outside the list, so an unknown stored type leaves the group
    // with nothing checked.
    if (QRadioButton *r = m_dealRadios.value(m_dealSoundType))
        r->setChecked(true);
    if (QRadioButton *r = m_alertRadios.value(m_alertSoundType))
        r->setChecked(true);
}

void SoundSettingDlg::didClickDealSound(int type)
{
    m_dealSoundType = type;
    setStateForRadioButton();
}

void SoundSettingDlg::didClickAlertSound(int type)
{
    m_alertSoundType = type;
    setStateForRadioButton();
}

// Finds the sound for a choice, or null when a type has no file name or the backend finds none.
// For the user's file it tries a known sound of the same base name, then the file, then the
// standard sound. fellBack may be null and is set true only in that last step, so an empty path
// gives the standard sound without a warning.
platform::SoundPtr SoundSettingDlg::soundFor(bool deal, int type, const QString &path, bool *fellBack)
{
    if (fellBack)
        *fellBack = false;
    platform::SoundBackend *backend = platform::soundBackend();
    if (type != kUserFile) {
        if (type == SoundSetting::StandardSound)
            return standardSound(deal);
        const OptionalText name =
            deal ? SoundSetting::dealSoundFileNameWithType(type) : SoundSetting::alertSoundFileNameWithType(type);
        return name ? backend->soundNamed(*name) : nullptr;
    }
    if (path.isEmpty())
        return standardSound(deal);
    // completeBaseName() cuts only the last suffix: "/a/ding.v2.wav" is looked up as "ding.v2". A
    // known sound of that name is preferred to the file itself.
    if (auto known = backend->soundNamed(QFileInfo(path).completeBaseName()))
        return known;
    if (auto file = backend->soundWithContentsOfFile(path))
        return file;
    if (fellBack)
        *fellBack = true;
    return standardSound(deal);
}

void SoundSettingDlg::warnFileFallsBack(const QString &path)
{
    showNotice(this, text("sound_dlg_title"), text("sound_file_fallback_message").arg(path));
}

// Plays the sound as the widgets now show it, saved or not. It does nothing while either trial
// sound is still playing or when the group is muted.
void SoundSettingDlg::trialPlay(bool deal)
{
    QPushButton *button = deal ? m_dealPlayBtn : m_alertPlayBtn;
    button->setFocus(Qt::OtherFocusReason);
    if ((m_currentDealSound && m_currentDealSound->isPlaying())
        || (m_currentAlertSound && m_currentAlertSound->isPlaying()))
        return;
    if ((deal ? m_dealMute : m_alertMute)->isChecked())
        return;
    bool fellBack = false;
    const QString path = (deal ? m_dealPath : m_alertPath)->text();
    const int type = deal ? m_dealSoundType : m_alertSoundType;
    platform::SoundPtr sound = soundFor(deal, type, path, &fellBack);
    if (fellBack)
        warnFileFallsBack(path);
    (deal ? m_currentDealSound : m_currentAlertSound) = sound;
    if (!sound)
        return; // no sound for the choice: nothing plays
    // A looping sound would not come to its end, and the track waits for that end to resume.
    sound->setLoops(false);
    // The field holds a percentage, so 45 becomes a volume of 0.45.
    sound->setVolume(CustomNSFormatter::leadingInteger((deal ? m_dealInput : m_alertInput)->text()) / 100.0);
    // The dialog may be gone when the sound ends, and again by the time a call posted to its
    // thread runs, so the guarded pointer is tested at both points. invokeMethod moves the work to
    // the dialog's thread if the handler runs on another.
    QPointer<SoundSettingDlg> self(this);
    sound->setFinishedHandler([self](bool) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] {
                if (self)
                    self->trialDidFinish();
            });
    });
    // The track is paused after the handler is in place and before the sound starts, so even a
    // very short sound finds a paused track to resume.
    pause();
    // A sound that cannot be played ends at once: the track goes on.
    if (!sound->play())
        resume();
}

void SoundSettingDlg::dealPlayClick()
{
    trialPlay(true);
}

void SoundSettingDlg::alertPlayClick()
{
    trialPlay(false);
}

void SoundSettingDlg::trialDidFinish()
{
    resume();
}

void SoundSettingDlg::chooseFile(bool deal)
{
    (deal ? m_dealChoose : m_alertChoose)->setFocus(Qt::OtherFocusReason);
    QString path;
    // A chooser that was set replaces the file dialog; it gets this dialog as its argument.
    if (shared().chooser)
        path = shared().chooser(this);
    else
        path = chooseSoundFile(this);
    if (path.isEmpty())
        return;
    QLineEdit *field = deal ? m_dealPath : m_alertPath;
    // Only the field changes; the setting gets the path in saveSoundSetting().
    field->setText(path);
    field->setToolTip(path);
}

void SoundSettingDlg::dealChooseFileBtnClick()
{
    chooseFile(true);
}

void SoundSettingDlg::alertChooseFileBtnClick()
{
    chooseFile(false);
}

// Turns a press into a state change. A press on the state already in force is ignored, and Pause
// counts only while playing, so Stopped cannot go straight to Paused.
void SoundSettingDlg::setOnAtView(CustomViewSoundButton *button)
{
    if (button == m_playBtn && m_soundState != Playing)
        setSoundSettingState(Playing);
    else if (button == m_stopBtn && m_soundState != Stopped)
        setSoundSettingState(Stopped);
    else if (button == m_pauseBtn && m_soundState == Playing)
        setSoundSettingState(Paused);
}

// The one place where the state changes: it updates the three buttons, then drives the track
// through the matching click function. Setting the current state again returns at once and leaves
// the track untouched.
void SoundSettingDlg::setSoundSettingState(int state)
{
    if (state == m_soundState)
        return;
    if (state != Playing && state != Stopped && state != Paused) {
        // An unknown value, such as one from a stored setting, is treated as Stopped; the nested
        // call returns immediately if that is already the state.
        setSoundSettingState(Stopped);
        return;
    }
    m_soundState = state;
    m_playBtn->setOn(state == Playing);
    m_stopBtn->setOn(state == Stopped);
    m_pauseBtn->setOn(state == Paused);
    m_remainBar->setEnableScrollBar(true);
    switch (state) {
    case Playing:
        // Only Pause's temporary look is cleared here. Play's is left alone because clickPlayBtn()
        // reads it to see whether the track had run to its end.
        m_pauseBtn->setOffTemporary(false);
        m_pauseBtn->disableHighLight(false);
        clickPlayBtn();
        break;
    case Paused:
        m_playBtn->setOnTemporary(false);
        m_pauseBtn->disableHighLight(false);
        clickPauseBtn();
        break;
    default:
        m_playBtn->setOnTemporary(false);
        m_pauseBtn->setOffTemporary(false);
        m_pauseBtn->disableHighLight(true);
        clickStopBtn();
        break;
    }
}

void SoundSettingDlg::clickPlayBtn()
{
    const platform::SoundTrackPtr track = shared().track;
    if (!track)
        return;
    // A track that ran to its end (repeat off) starts again from the beginning.
    if (m_repeatRd->selectedTag() != 0 && m_playBtn->isOnTemporary()) {
        track->setCurrentTime(0);
        track->play();
        return;
    }
    track->play();
}

void SoundSettingDlg::clickPauseBtn()
{
    if (const platform::SoundTrackPtr track = shared().track)
        track->pause();
}

void SoundSettingDlg::clickStopBtn()
{
    const platform::SoundTrackPtr track = shared().track;
    // The flag is raised only if there is something to stop. Raised for an idle track, it could
    // stay set and swallow the next genuine end.
    if (track && (track->isPlaying() || track->isPaused())) {
        // Set before stop(), because the finish report may arrive during that call and
        // trackDidFinish() must recognise it as the user's own stop.
        m_isClickedStopButton = true;
        track->stop();
    }
}

// Handles the track's finish report. A report caused by the Stop button only uses up the flag, and
// one with finished false is ignored; what remains is a track that played out.
void SoundSettingDlg::trackDidFinish(bool finished)
{
    if (m_isClickedStopButton) {
        m_isClickedStopButton = false;
        return;
    }
    if (!finished)
        return;
    // Ran to its end with repeat off: play lit, pause dark, the bar full.
    setSoundSettingState(Paused);
    // Both looks are set after the change to Paused, which clears Play's. The lit Play look later
    // tells clickPlayBtn() to start from the beginning.
    m_playBtn->setOnTemporary(true);
    m_pauseBtn->setOffTemporary(true);
    // The position is put at the end, so that the time label and the bar show a full track.
    if (const platform::SoundTrackPtr track = shared().track)
        track->setCurrentTime(track->duration());
    updateTimeRemaining();
}

void SoundSettingDlg::didClickRepeatRd()
{
    if (const platform::SoundTrackPtr track = shared().track)
        track->setLoops(m_repeatRd->selectedTag() == 0);
}

void SoundSettingDlg::setVolume(qint64 volume)
{
    // Number and text are set together because updateVolumeSoundTrack() checks both; a stale text
    // could force the wrong limit.
    m_volumeNum = volume;
    m_volumeStr = QString::number(volume);
    updateVolumeSoundTrack();
}

// Brings the volume into 1 to 100 and passes it to the field, the stepper and the track. A value
// of 150 becomes 100, and 0 becomes 1, so stepping down from 1 stays at 1.
void SoundSettingDlg::updateVolumeSoundTrack()
{
    if (m_volumeNum > 100 || CustomNSFormatter::leadingInteger(m_volumeStr) > 100)
        m_volumeNum = 100;
    if (m_volumeNum <= 0 || CustomNSFormatter::leadingInteger(m_volumeStr) <= 0)
        m_volumeNum = 1;
    m_volumeStr = QString::number(m_volumeNum);
    // Rewriting equal text would move the cursor to the end while the user types, so the field is
    // touched only when it differs.
    if (m_volumeTf->text() != m_volumeStr)
        m_volumeTf->setText(m_volumeStr);
    m_volumeStepper->setValue(double(m_volumeNum));
    if (const platform::SoundTrackPtr track = shared().track)
        track->setVolume(double(m_volumeNum) / 100.0);
}

void SoundSettingDlg::volumeTextDidChange()
{
    setVolume(CustomNSFormatter::leadingInteger(m_volumeTf->text()));
}

void SoundSettingDlg::didClickVolumeStepper()
{
    setVolume(m_volumeNum);
}

void SoundSettingDlg::incrementVolume()
{
    setVolume(m_volumeNum + 1);
}

void SoundSettingDlg::decrementVolume()
{
    setVolume(m_volumeNum - 1);
}

void SoundSettingDlg::updateTimeRemaining()
{
    const platform::SoundTrackPtr track = shared().track;
    if (!track)
        return;
    const double duration = track->duration();
    const double elapsed = track->currentTime();
    m_timeRemain->setText(timeText(elapsed, duration));
    // A track without a length shows an empty bar instead of dividing by zero.
    m_remainBar->setPercent(duration > 0 ? elapsed / duration : 0);
}

void SoundSettingDlg::selectBar(double percent)
{
    if (const platform::SoundTrackPtr track = shared().track) {
        // The bar gives a fraction, held within 0 to 1: 0.5 on a 180 second track moves to 90
        // seconds. The display is refreshed at once, without waiting for the timer.
        track->setCurrentTime(track->duration() * std::clamp(percent, 0.0, 1.0));
        updateTimeRemaining();
    }
}

void SoundSettingDlg::changeTooltip()
{
    const QPair<QWidget *, const char *> tips[] = {
        {m_dealPlayBtn, "sound_deal_play_btn_tooltip"},
        {m_alertPlayBtn, "sound_alert_play_btn_tooltip"},
        {m_doneBtn, "sound_done_btn_tooltip"},
        {m_cancelBtn, "sound_cancel_btn_tooltip"},
        {m_dealRadios.value(kUserFile), "sound_setting_radioBtn_tooltip"},
        {m_alertRadios.value(kUserFile), "sound_setting_radioBtn_tooltip"},
        {m_dealChoose, "sound_choose_file_btn_tooltip"},
        {m_alertChoose, "sound_choose_file_btn_tooltip"},
    };
    // The tooltip switch is read while this loop runs, so changing it later does not alter a
    // dialog that is already built.
    for (const auto &[widget, key] : tips)
        if (widget)
            setToolTipKey(widget, key);
}

// Writes the widgets and the track's position into the setting object that loadSoundSetting()
// obtained. Volume comes from m_volumeNum, which is already within its limits.
void SoundSettingDlg::saveSoundSetting()
{
    SoundSetting &r = *m_soundSetting;
    r.isAlertMute = m_alertMute->isChecked();
    r.isDealMute = m_dealMute->isChecked();
    r.alertValue = CustomNSFormatter::leadingInteger(m_alertInput->text());
    r.dealValue = CustomNSFormatter::leadingInteger(m_dealInput->text());
    r.dealSoundPath = m_dealPath->text();
    r.alertSoundPath = m_alertPath->text();
    r.dealSoundPlayType = m_dealSoundType;
    r.alertSoundPlayType = m_alertSoundType;
    const platform::SoundTrackPtr track = shared().track;
    // Position is stored as a fraction of the length, so 50 of 200 seconds is saved as 0.25;
    // without a track or a length it is 0.
    r.percent = track && track->duration() > 0 ? track->currentTime() / track->duration() : 0;
    r.soundState = m_soundState;
    r.volume = m_volumeNum;
    r.isRepeat = m_repeatRd->selectedTag() == 0;
    r.isOnTemporaryInPlayBtn = m_playBtn->isOnTemporary();
    r.isOffTemporaryInPauseBtn = m_pauseBtn->isOffTemporary();
}

void SoundSettingDlg::doneBtnClick()
{
    // An empty volume field keeps the dialog open and nothing is saved.
    if (m_dealInput->text().isEmpty() || m_alertInput->text().isEmpty())
        return;
    // A user's file that cannot be played is kept, and the user told that
    // the standard sound plays instead.
    for (bool deal : {true, false}) {
        bool fellBack = false;
        const QString path = (deal ? m_dealPath : m_alertPath)->text();
        if ((deal ? m_dealSoundType : m_alertSoundType) == kUserFile && !path.isEmpty()) {
            // The returned sound is dropped; the lookup is made only to learn whether it fell
            // back.
            soundFor(deal, kUserFile, path, &fellBack);
            if (fellBack)
                warnFileFallsBack(path);
        }
    }
    saveSoundSetting();
    accept();
}

// Reapplies the stored track values for Cancel. The deal and alert widgets need no undoing,
// because their edits have not reached the setting.
void SoundSettingDlg::restoreSoundSetting()
{
    const SoundSetting &r = *m_soundSetting;
    const platform::SoundTrackPtr track = shared().track;
    // The track is started again only when the setting says Playing and the dialog has since left
    // that state; otherwise its position is not moved.
    if (track && r.soundState == Playing && m_soundState != Playing) {
        track->setCurrentTime(std::clamp(r.percent, 0.0, 1.0) * track->duration());
        track->play();
    }
    setVolume(r.volume);
    m_repeatRd->selectCellWithTag(r.isRepeat ? 0 : 1);
    didClickRepeatRd();
    m_playBtn->setOnTemporary(r.isOnTemporaryInPlayBtn);
    m_pauseBtn->setOffTemporary(r.isOffTemporaryInPauseBtn);
}

void SoundSettingDlg::cancelBtnClick()
{
    // Restores before closing, while the widgets and the track are still at hand.
    restoreSoundSetting();
    reject();
}

// Ends what belongs to this dialog, its trial sounds and its timer. The shared track is not
// stopped here and can play on.
void SoundSettingDlg::dialogWillClose()
{
    for (platform::SoundPtr *sound : {&m_currentDealSound, &m_currentAlertSound})
        if (*sound && (*sound)->isPlaying())
            (*sound)->stop();
    Shared &s = shared();
    // Another dialog may own the timer, so only the owner stops it. Clearing the pointer at once
    // lets the next dialog make its own before deleteLater() has taken effect.
    if (s.timer && s.timer->parent() == this) {
        s.timer->stop();
        s.timer->deleteLater();
        s.timer = nullptr;
    }
}
