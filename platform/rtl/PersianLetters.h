// The letters in which the program writes its own texts: keheh as the
// Arabic kaf, Farsi yeh and alef maksura as the Arabic yeh. Typed text is
// shaped so (platform/ui/PersianTyping.h), shown text too; a comparison of
// a typed text with one of the program's is made on both shaped.
#pragma once

#include <QString>

QString ShapePersianLetters(const QString& text);
