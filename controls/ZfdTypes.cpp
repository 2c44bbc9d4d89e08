#include "controls/ZfdTypes.h"

namespace {

const TEnumInfo kAppCtrl{QStringLiteral("TOrvAppCtrl"),
                         {"nacAlwaysShow", "nacHideIfEmpty", "nacHideContentIfEmpty", "nacShowFixCapIfNotEmpty"}};
const TEnumInfo kDateTimeState{QStringLiteral("TZfdDateTimeState"), {"dtsNone", "dtsDate", "dtsTime", "dtsDateTime"}};
const TEnumInfo kDigitShape{QStringLiteral("TZfdDigitShape"), {"dsNeutral", "dsFarsi", "dsLatin"}};
const TEnumInfo kNumToText{QStringLiteral("TZfdNumToText"),
                           {"ntNone", "ntFarsiLatin", "ntFarsi", "ntLatin", "ntAbjad", "ntRoman", "ntZeroStr"}};
const TEnumInfo kNegativeNum{QStringLiteral("TZfdNegativeNum"),
                             {"nnParentheses", "nnMinusSign", "nnBlank", "nnAbsolute"}};
const TEnumInfo kCurrFormat{QStringLiteral("TZfdCurrFormat"),
                            {"cfNone", "cfRight", "cfLeft", "cfRightSpaced", "cfLeftSpaced"}};
const TEnumInfo kMDAggOp{QStringLiteral("TZpdMDAggOp"),
                         {"paoNone", "paoSum", "paoCount", "paoAvg", "paoMax", "paoMin", "paoMovingSum"}};
const TEnumInfo kFrameEdge{QStringLiteral("TZpdFrameEdge"), {"feTop", "feBottom", "feLeft", "feRight"}};
const TEnumInfo kLabelPos{QStringLiteral("TZfdLabelPos"), {"lpUL", "lpU", "lpUR", "lpRU", "lpR", "lpRD", "lpDR", "lpD",
                                                          "lpDL", "lpLD", "lpL", "lpLU", "lpFree"}};
const TEnumInfo kBtnPos{QStringLiteral("TZfdBtnPos"), {"bpLeft", "bpRight"}};
const TEnumInfo kRangeState{QStringLiteral("TZfdRangeState"), {"nrsNone", "nrsStart", "nrsEnd"}};

}  // namespace

const TEnumInfo& OrvAppCtrlInfo() { return kAppCtrl; }
const TEnumInfo& ZfdDateTimeStateInfo() { return kDateTimeState; }
const TEnumInfo& ZfdDigitShapeInfo() { return kDigitShape; }
const TEnumInfo& ZfdNumToTextInfo() { return kNumToText; }
const TEnumInfo& ZfdNegativeNumInfo() { return kNegativeNum; }
const TEnumInfo& ZfdCurrFormatInfo() { return kCurrFormat; }
const TEnumInfo& ZpdMDAggOpInfo() { return kMDAggOp; }
const TEnumInfo& ZfdLabelPosInfo() { return kLabelPos; }
const TEnumInfo& ZfdBtnPosInfo() { return kBtnPos; }
const TEnumInfo& ZfdRangeStateInfo() { return kRangeState; }
const TEnumInfo& ZpdFrameEdgeInfo() { return kFrameEdge; }

const std::array<const char*, 7> MDAggOpFunctions = {"", "SUM", "COUNT", "AVERAGE", "MAX", "MIN", "SUM"};

bool TZfdReader::Error(const QString&) { return true; }

const TMethodBinding* TZfdReader::FindMethod(TComponent*, const QString&) { return nullptr; }

void TZfdReader::SetName(TComponent* component, QString& name) {
  // A stored part may be read into a frame that already holds compiled
  // components of the same names.
  TComponent* owner = LookupRoot();
  if (owner && owner->FindComponent(name)) name = ComponentNameBase(owner, name);
  TDfmReader::SetName(component, name);
}

QString ComponentToDfmText(TComponent* instance, TComponent* ancestor) {
  TDfmWriter writer;
  return writer.WriteRoot(instance, ancestor);
}

void ReadComponentFromDfmText(const QString& text, TComponent* root,
                              const TFindComponentInstanceEvent& onFindComponentInstance) {
  TZfdReader reader;
  reader.OnFindComponentInstance = onFindComponentInstance;
  reader.ReadRoot(text, root);
}

QString ComponentNameBase(TComponent* owner, const QString& baseName) {
  if (!owner || baseName.isEmpty()) return baseName;
  QString base = baseName;
  while (!base.isEmpty() && base.back().unicode() >= '0' && base.back().unicode() <= '9') base.chop(1);
  for (int n = 1;; ++n) {
    const QString candidate = base + QString::number(n);
    if (candidate.compare(owner->Name(), Qt::CaseInsensitive) == 0) continue;
    if (owner->FindComponent(candidate)) continue;
    return candidate;
  }
}
