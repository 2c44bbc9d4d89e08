/*
 * Binds the property names of the print settings to getter and setter pairs, with a declared
 * default for all but the paper size. The composite settings class names the report settings class
 * as its parent and lists just the two properties it adds.
 */
#include "report/ui/BandReportPrinterSettings.h"

VIVUR_DEFINE_CLASS(TBandReportPrinterSettings, TBRPrinterSettings, nullptr,
                   [](TClassBuilder<TBandReportPrinterSettings>& b) {
                     using S = TBandReportPrinterSettings;
                     b.Prop("Copies", TPropKind::Integer, &S::GetCopies, &S::SetCopies).Def(1);
                     b.Prop("Duplex", TPropKind::Boolean, &S::GetDuplex, &S::SetDuplex).Def(0);
                     b.Prop("FirstPage", TPropKind::Integer, &S::GetFirstPage, &S::SetFirstPage).Def(0);
                     b.Prop("LastPage", TPropKind::Integer, &S::GetLastPage, &S::SetLastPage).Def(0);
                     // TBRBin is a scoped enumeration, which does not convert to an integer
                     // implicitly, hence the cast.
                     b.Enum("OutputBin", BRBinInfo(), &S::GetOutputBin, &S::SetOutputBin).Def(int(TBRBin::Auto));
                   })

TBandReportPrinterSettings::TBandReportPrinterSettings() = default;

VIVUR_DEFINE_CLASS(TBRCompositePrinterSettings, TBandReportPrinterSettings, nullptr,
                   [](TClassBuilder<TBRCompositePrinterSettings>& b) {
                     using S = TBRCompositePrinterSettings;
                     b.Enum("Orientation", PrinterOrientationInfo(), &S::GetOrientation, &S::SetOrientation)
                         .Def(poPortrait);
                     // No paper size is declared as the default, so none can be taken as implied.
                     b.Enum("PaperSize", BRPaperSizeInfo(), &S::GetPaperSize, &S::SetPaperSize).NoDefault();
                   })
