// Two texts of any of Qt's string kinds (QString, a literal, a QLatin1String)
// compared as QStrings, shown as plain text when they differ.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#define EXPECT_QEQ(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())
