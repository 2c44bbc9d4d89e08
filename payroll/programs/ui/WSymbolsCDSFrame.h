// The fields, constants and variables one compiled program uses: a modal
// window over an in-memory dataset (dd_WSymbols: one program record with
// its symbols nested under it) filled from the program's stored symbol
// list, and its print. Nothing is written anywhere.
//
//   TWSymbolsCDSFrame::ShowSymbols(5, key);            // facility 1019 first
//   TWSymbolsCDSFrame::ShowText(desc, source, symbols);  // the editor's text
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TDynamicCDS;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SWSymbolsTitle[] = "فیلدها و متغیرهای یک برنامه";
inline constexpr char SWSymbolsPrintTitle[] = "چاپ فهرست فيلدها و متغيرهاي يک برنامه";
// The form-setting index of the window and the kind of its print.
inline constexpr int WSymbolsFormKind = 818;

class TWSymbolsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWSymbolsCDSFrame)
 public:
  TWSymbolsCDSFrame(const QString& description, const QString& source, const QString& symbols);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Symbols = nullptr;
  TToolButton* btn_DetPrint = nullptr;
  QString Description, Source, Symbols;

  // The kind's view facility (none for another kind), then the stored
  // program's texts.
  static void ShowSymbols(int kind, int key);
  // The window made, prepared and shown modally; freed after.
  static void ShowText(const QString& description, const QString& source, const QString& symbols);
  // The program record with one nested record per symbol, in list order.
  // The dataset is writable only while it is filled, also on failure.
  static void FillDataset(TDynamicCDS* dataSet, const QString& description, const QString& source,
                          const QString& symbols);

  // ---- overrides ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void OpenData() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
};

// The print of one program's symbols (kind 818); made with data it needs
// facility 1047.
class TWSymbolsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWSymbolsPrnTmpl)
 public:
  TWSymbolsPrnTmpl(TComponent* owner, const QString& description, const QString& source, const QString& symbols);
  // Unbound: the designer's.
  TWSymbolsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void OpenData(bool inThread) override;
  QString Description, Source, Symbols;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};
