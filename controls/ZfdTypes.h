// The shared types of stored definitions (their value names stand in DFM
// text) and the two conversions every stored definition goes through:
// component to DFM text and DFM text into an existing root, with the
// tolerant reader that lets stored text survive changes of the program.
#pragma once

#include "core/ZfdAggOp.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Registry.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

enum TOrvAppCtrl { nacAlwaysShow, nacHideIfEmpty, nacHideContentIfEmpty, nacShowFixCapIfNotEmpty };
enum TZfdDateTimeState { dtsNone, dtsDate, dtsTime, dtsDateTime };
using TZfdFrameIdList = std::vector<int>;
enum TZfdDigitShape { dsNeutral, dsFarsi, dsLatin };
enum TZfdNumToText { ntNone, ntFarsiLatin, ntFarsi, ntLatin, ntAbjad, ntRoman, ntZeroStr };
enum TZfdNegativeNum { nnParentheses, nnMinusSign, nnBlank, nnAbsolute };
enum TZfdCurrFormat { cfNone, cfRight, cfLeft, cfRightSpaced, cfLeftSpaced };
enum TZpdMDAggOp { paoNone, paoSum, paoCount, paoAvg, paoMax, paoMin, paoMovingSum };
enum TZpdFrameEdge { feTop, feBottom, feLeft, feRight };
using TZpdFrameEdges = quint32;  // bit (1 << TZpdFrameEdge)
// Where a bound label stands beside its control: above, right, below or
// left; the second letter names the edge it lines up with.
enum TZfdLabelPos { lpUL, lpU, lpUR, lpRU, lpR, lpRD, lpDR, lpD, lpDL, lpLD, lpL, lpLU, lpFree };
enum TZfdBtnPos { bpLeft, bpRight };
enum TZfdRangeState { nrsNone, nrsStart, nrsEnd };

// Value names of the types above, for published properties.
const TEnumInfo& OrvAppCtrlInfo();
const TEnumInfo& ZfdDateTimeStateInfo();
const TEnumInfo& ZfdDigitShapeInfo();
const TEnumInfo& ZfdNumToTextInfo();
const TEnumInfo& ZfdNegativeNumInfo();
const TEnumInfo& ZfdCurrFormatInfo();
const TEnumInfo& ZpdMDAggOpInfo();
const TEnumInfo& ZpdFrameEdgeInfo();
const TEnumInfo& ZfdLabelPosInfo();
const TEnumInfo& ZfdBtnPosInfo();
const TEnumInfo& ZfdRangeStateInfo();

// The report-expression function of each column-set aggregate, in order.
extern const std::array<const char*, 7> MDAggOpFunctions;

// The reader of stored definitions: every error skips the failing item,
// no event handler is bound from stored text, and a created component whose
// name the root already holds is renamed.
class TZfdReader : public TDfmReader {
 public:
  bool Error(const QString& message) override;
  const TMethodBinding* FindMethod(TComponent* root, const QString& methodName) override;
  void SetName(TComponent* component, QString& name) override;
};

using TFindComponentInstanceEvent = Event<void(TDfmReader* Reader, const QString& Name, TComponent*& Instance)>;

QString ComponentToDfmText(TComponent* instance, TComponent* ancestor);
void ReadComponentFromDfmText(const QString& text, TComponent* root,
                              const TFindComponentInstanceEvent& onFindComponentInstance = {});
// A free name in `owner` on the base name: its trailing digits are replaced
// by the smallest number from 1 that neither a component of the owner nor
// the owner itself is called (compared without regard to case). The letters
// stay as they are: "TitleLabel3" becomes "TitleLabel1" when that is free.
// Without an owner or a base name, the base name itself.
QString ComponentNameBase(TComponent* owner, const QString& baseName);
