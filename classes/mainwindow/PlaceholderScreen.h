#pragma once
// The screen a type shows until its own area registers it: its name and a
// line that says it is not built yet. It keeps the local setting it was
// given, so a layout saved with it gives the setting back unchanged.
#include "mainwindow/api/NSBaseViewController.h"

class QLabel;

class PlaceholderScreen : public NSBaseViewController
{
    Q_OBJECT
public:
    explicit PlaceholderScreen(int screenType, QWidget *parent = nullptr);

    int screenType() const { return m_screenType; }
    // The text it shows.
    QString text() const;
    // It keeps its record like the screen it stands for would.
    bool isSavedAfterClose() const override;
    bool isChartViewCtrl() const override;
    // Its frame's title is the screen type's name.
    void viewWillAppear() override;

private:
    int m_screenType;
    QLabel *m_label = nullptr;
};
