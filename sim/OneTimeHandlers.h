// Business-report days and the one-time URLs of the broker's web pages.
#pragma once

#include <QStringList>

class ServiceRouter;

class OneTimeHandlers
{
public:
    static void install(ServiceRouter &router);
    static QStringList familyPaths(); // the one-time URL operations without arguments
};
