/*
 * Builds a widget's controls on demand, once.
 */
#include "ui/kit/ViewController.h"

ViewController::ViewController(const QString &nibName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nibName);
}

QWidget *ViewController::view()
{
    if (!m_loaded) {
        // Set first, so view() called during loadView returns without recursing.
        m_loaded = true;
        loadView();
        awakeFromNib();
    }
    return this;
}
