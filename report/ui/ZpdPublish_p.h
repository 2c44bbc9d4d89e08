// The stored members the text print components share, each published by a
// component at its own place in its property list.
#pragma once

#include "report/ui/ZpdLabel.h"

// The members each text component publishes in its own order.
#define ZPD_PUBLISH_FORMATDEF(T) b.Object<TZpdFormatDef>("FormatDef", &T::FormatDef)
#define ZPD_PUBLISH_FIXCAP(T) b.Prop("FixCap", TPropKind::String, &T::FixCap, &T::SetFixCap)
#define ZPD_PUBLISH_DONTPRINT(T) \
  b.Prop("DontPrintIfEmpty", TPropKind::Boolean, &T::DontPrintIfEmpty, &T::SetDontPrintIfEmpty).NotStored()
#define ZPD_PUBLISH_DATASETDEF(T) b.Ref<TDataSetDef>("DataSetDef", &T::DataSetDef, &T::SetDataSetDef)
#define ZPD_PUBLISH_APPCTRL(T) \
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &T::OrvAppCtrl, &T::SetOrvAppCtrl).Def(nacAlwaysShow)
#define ZPD_PUBLISH_BOUNDLABEL(T) b.Object<TZpdBoundLabel>("BoundLabel", &T::BoundLabel)
#define ZPD_PUBLISH_HIDELABEL(T)                                                                  \
  b.Prop("HideBoundLabelIfEmpty", TPropKind::Boolean, &T::HideBoundLabelIfEmpty, &T::SetHideBoundLabelIfEmpty) \
      .Def(0)

