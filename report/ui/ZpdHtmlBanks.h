// Style banks of the HTML export: each keeps an ordered list of distinct
// CSS texts, and a text's place (from 0) is its class number, so equal
// styles share one class and a long report has a short style sheet. Lines
// within a CSS text are separated by a carriage return.
#pragma once

#include "platform/ui/Graphics.h"

#include <QHash>
#include <QStringList>

class TZpdCssBank {
 public:
  explicit TZpdCssBank(QString prefix) : prefix_(std::move(prefix)) {}
  // The class number of the text, added when new.
  int Add(const QString& css);
  QString ClassName(int index) const { return prefix_ + QString::number(index); }
  const QStringList& Items() const { return items_; }
  // ".<class> {<css>}" and a carriage return for every class, in order.
  QString Rules() const;

 private:
  QString prefix_;
  QStringList items_;
  QHash<QString, int> index_;
};

class TFontBank : public TZpdCssBank {
 public:
  TFontBank() : TZpdCssBank(QStringLiteral("Font")) {}
  static QString FontCss(const TFont& font, int zoom);
  QString ClassOf(const TFont& font, int zoom) { return ClassName(Add(FontCss(font, zoom))); }
};

enum class TZpdLineKind { General, Top, Bottom };

class TLineBank : public TZpdCssBank {
 public:
  explicit TLineBank(TZpdLineKind kind);
  // "border[-top|-bottom]: <width>mm <style> <colour>"; a width above 0
  // and below 2 tenths of a millimetre is written as 2.
  static QString LineCss(const QString& property, TPenStyle style, TColor color, int width, int zoom);
  QString ClassOf(TPenStyle style, TColor color, int width, int zoom);

 private:
  TZpdLineKind kind_;
};

class TPadBank : public TZpdCssBank {
 public:
  TPadBank() : TZpdCssBank(QStringLiteral("Pad")) {}
};
