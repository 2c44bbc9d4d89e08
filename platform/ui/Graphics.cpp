#include "platform/ui/Graphics.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace {

struct NamedValue {
  qint64 value;
  const char* name;
};

const NamedValue kColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

const NamedValue kCharsets[] = {
    {0, "ANSI_CHARSET"},        {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},   {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},  {129, "HANGEUL_CHARSET"},  {130, "JOHAB_CHARSET"},  {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"},  {162, "TURKISH_CHARSET"}, {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},    {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"}, {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},      {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},
};

template <size_t N>
bool toIdent(const NamedValue (&table)[N], qint64 v, QString& ident) {
  for (const NamedValue& n : table)
    if (n.value == v) {
      ident = QString::fromLatin1(n.name);
      return true;
    }
  return false;
}

template <size_t N>
bool fromIdent(const NamedValue (&table)[N], const QString& ident, qint64& v) {
  for (const NamedValue& n : table)
    if (ident.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      v = n.value;
      return true;
    }
  return false;
}

}  // namespace

bool ColorToIdent(qint64 color, QString& ident) { return toIdent(kColors, TColor(color), ident); }
bool IdentToColor(const QString& ident, qint64& color) { return fromIdent(kColors, ident, color); }

const TIdentMap& ColorIdents() {
  static const TIdentMap m{[](qint64 v, QString& s) { return ColorToIdent(v, s); },
                           [](const QString& s, qint64& v) {
                             if (!IdentToColor(s, v)) return false;
                             v = TColor(v);
                             return true;
                           }};
  return m;
}

const TIdentMap& CharsetIdents() {
  static const TIdentMap m{[](qint64 v, QString& s) { return toIdent(kCharsets, v, s); },
                           [](const QString& s, qint64& v) { return fromIdent(kCharsets, s, v); }};
  return m;
}

QColor ColorToQColor(TColor color) {
  if (color == clNone || color == clDefault) return QColor();
  if (quint32(color) & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (color) {
      case clWindow: return pal.color(QPalette::Base);
      case clWindowText: return pal.color(QPalette::Text);
      case clBtnFace:
      case clMenu:
      case clScrollBar: return pal.color(QPalette::Button);
      case clBtnText:
      case clMenuText: return pal.color(QPalette::ButtonText);
      case clHighlight: return pal.color(QPalette::Highlight);
      case clHighlightText: return pal.color(QPalette::HighlightedText);
      case clBtnShadow: return pal.color(QPalette::Dark);
      case clBtnHighlight: return pal.color(QPalette::Light);
      case cl3DDkShadow: return pal.color(QPalette::Shadow);
      case cl3DLight: return pal.color(QPalette::Midlight);
      case clGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
      case clInfoBk: return pal.color(QPalette::ToolTipBase);
      case clInfoText: return pal.color(QPalette::ToolTipText);
      case clActiveCaption: return QColor(0x0A, 0x24, 0x6A);
      case clInactiveCaption: return QColor(0x80, 0x80, 0x80);
      case clCaptionText: return QColor(Qt::white);
      case clInactiveCaptionText: return QColor(0xD4, 0xD0, 0xC8);
      case clAppWorkSpace: return QColor(0x80, 0x80, 0x80);
      case clBackground: return QColor(0x3A, 0x6E, 0xA5);
      default: return pal.color(QPalette::Window);
    }
  }
  // 0x00BBGGRR
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

const TEnumInfo& FontStyleInfo() {
  static const TEnumInfo e{QStringLiteral("TFontStyle"),
                           {QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                            QStringLiteral("fsStrikeOut")}};
  return e;
}

// ---- TFont

VIVUR_DEFINE_CLASS(TFont, TPersistent, nullptr, [](TClassBuilder<TFont>& b) {
  b.Prop("Charset", TPropKind::Integer, &TFont::Charset, &TFont::SetCharset).Idents = &CharsetIdents();
  b.Prop("Color", TPropKind::Color, &TFont::Color, &TFont::SetColor).Idents = &ColorIdents();
  b.Prop("Height", TPropKind::Integer, &TFont::Height, &TFont::SetHeight);
  b.Prop("Name", TPropKind::String, &TFont::Name, &TFont::SetName);
  b.Prop("Size", TPropKind::Integer, &TFont::Size, &TFont::SetSize).NotStored();
  b.Set("Style", FontStyleInfo(), &TFont::Style, &TFont::SetStyle);
})

TFont::TFont() = default;

void TFont::Assign(const TPersistent* source) {
  if (const auto* f = dynamic_cast<const TFont*>(source)) {
    charset_ = f->charset_;
    color_ = f->color_;
    height_ = f->height_;
    name_ = f->name_;
    style_ = f->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TFont::operator==(const TFont& o) const {
  return charset_ == o.charset_ && color_ == o.color_ && height_ == o.height_ && name_ == o.name_ &&
         style_ == o.style_;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetCharset(int v) {
  if (v == charset_) return;
  charset_ = v;
  Changed();
}
void TFont::SetColor(TColor v) {
  if (v == color_) return;
  color_ = v;
  Changed();
}
void TFont::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  Changed();
}
int TFont::Size() const { return int(std::lround(-height_ * 72.0 / PixelsPerInch)); }
void TFont::SetSize(int points) { SetHeight(-int(std::lround(points * PixelsPerInch / 72.0))); }
void TFont::SetName(const QString& v) {
  if (v == name_) return;
  name_ = v;
  Changed();
}
void TFont::SetStyle(TFontStyles v) {
  if (v == style_) return;
  style_ = v;
  Changed();
}

QFont TFont::ToQFont() const {
  QFont f(name_);
  f.setPixelSize(qMax(1, height_ < 0 ? -height_ : height_));
  f.setBold(style_ & (1u << fsBold));
  f.setItalic(style_ & (1u << fsItalic));
  f.setUnderline(style_ & (1u << fsUnderline));
  f.setStrikeOut(style_ & (1u << fsStrikeOut));
  return f;
}
