#pragma once
// Told of a click on a list row's button.
class ButtonView;

class ButtonViewDelegate
{
public:
    virtual ~ButtonViewDelegate() = default;
    virtual void onButtonClick(int rowNumber) = 0;
    virtual void clickButtonView(ButtonView *view) { (void)view; }
};
