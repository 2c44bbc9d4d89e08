// The stored format settings that labels, grid columns, footer contents and
// field-grid rows share (a TZfdTextFormat record reached through Format()),
// published in the order the stored text lists them. A changed setting is
// announced through the holder's UpdateText().
#pragma once

#include "controls/ZfdLabel.h"

template <class T, class V>
TPropInfo& ZfdFormatProp(TClassBuilder<T>& b, const char* name, TPropKind kind, V TZfdTextFormat::*m,
                         const TEnumInfo* info = nullptr) {
  TPropInfo p;
  p.Name = QString::fromLatin1(name);
  p.Kind = kind;
  p.Enum = info;
  p.Get = [m](const TPersistent* o) { return ui_detail::ToVariant(static_cast<const T*>(o)->Format().*m); };
  p.Set = [m](TPersistent* o, const QVariant& v) {
    auto* t = static_cast<T*>(o);
    const V value = ui_detail::FromVariant<V>(v);
    if (t->Format().*m == value) return;
    t->Format().*m = value;
    t->UpdateText();
  };
  b.Info().OwnProps.push_back(std::move(p));
  return b.Info().OwnProps.back();
}

template <class T>
void PublishZfdTextFormat(TClassBuilder<T>& b) {
  ZfdFormatProp(b, "DigitCount", TPropKind::Integer, &TZfdTextFormat::DigitCount).Def(0);
  ZfdFormatProp(b, "CommaSep", TPropKind::Boolean, &TZfdTextFormat::CommaSep).Def(0);
  ZfdFormatProp(b, "OmitDecZeros", TPropKind::Boolean, &TZfdTextFormat::OmitDecZeros).Def(0);
  ZfdFormatProp(b, "DateFormat", TPropKind::String, &TZfdTextFormat::DateFormat);
  ZfdFormatProp(b, "LatinDate", TPropKind::Boolean, &TZfdTextFormat::LatinDate).Def(0);
  ZfdFormatProp(b, "NumToText", TPropKind::Enum, &TZfdTextFormat::NumToText, &ZfdNumToTextInfo()).Def(ntNone);
  ZfdFormatProp(b, "DigitShape", TPropKind::Enum, &TZfdTextFormat::DigitShape, &ZfdDigitShapeInfo()).Def(dsNeutral);
  ZfdFormatProp(b, "ZeroValue", TPropKind::String, &TZfdTextFormat::ZeroValue);
  ZfdFormatProp(b, "NegativeNum", TPropKind::Enum, &TZfdTextFormat::NegativeNum, &ZfdNegativeNumInfo())
      .Def(nnParentheses);
  ZfdFormatProp(b, "CurrFormat", TPropKind::Enum, &TZfdTextFormat::CurrFormat, &ZfdCurrFormatInfo()).Def(cfNone);
}
