#pragma once
// The positions family: the positions area's windows other areas open (the
// positions area answers). The base opens none. GUI thread.
class PositionRequests
{
public:
    virtual ~PositionRequests() = default;

    // The package-order window, and whether there is one (the menu's item
    // follows it).
    virtual void openPackageOrder() {}
    virtual bool canOpenPackageOrder() const { return false; }
};

PositionRequests &positionRequests();
void setPositionRequests(PositionRequests *answer);
