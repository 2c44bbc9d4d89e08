/*
 * Hands the static class infos of the report, its bands, the composite report and the printable
 * controls to the class registry in one call, after the standard classes, behind a guard that
 * makes repeated calls harmless.
 */
#include "report/ui/BRCompositeReport.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRDBText.h"
#include "report/ui/BRExpr.h"
#include "report/ui/BRExprMemo.h"
#include "report/ui/BRImage.h"
#include "report/ui/BRRichText.h"
#include "report/ui/BRShape.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"

void RegisterBandReportClasses() {
  // The initialiser of a function-local static runs on the first call only, and concurrent callers
  // wait for it; if it throws, the next call tries again.
  static const bool done = [] {
    RegisterStandardClasses();
    RegisterClasses({&TBandReport::StaticClassInfo(), &TBRBand::StaticClassInfo(), &TBRChildBand::StaticClassInfo(),
                     &TBRGroup::StaticClassInfo(), &TBRSubDetail::StaticClassInfo(),
                     &TBRCompositeReport::StaticClassInfo(), &TBRLabel::StaticClassInfo(),
                     &TBRShape::StaticClassInfo(), &TBRImage::StaticClassInfo(), &TBRDBImage::StaticClassInfo(),
                     &TBRDBText::StaticClassInfo(), &TBRExpr::StaticClassInfo(), &TBRExprMemo::StaticClassInfo(),
                     &TBRRichText::StaticClassInfo(), &TBRDBRichText::StaticClassInfo()});
    return true;
  }();
  (void)done;
}
