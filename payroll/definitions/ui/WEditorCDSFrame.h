// The one editor of every wage program, whatever table holds it: opened on
// a program kind and a row key (WPrgInf.h), it shows the source in a
// plain-text memo, saves and compiles in one step (F2) and stores the byte
// code and the symbol list beside the source, shows a compile error in a
// red panel with the caret on its place, and offers insertion aids
// (fields, constants, determinant and event-kind codes, statements and
// variables), token help, go-to-line, search and replace and the print of
// the source.
//
// Nothing reaches the dataset before a save. A save posts the row (once
// or twice: the source, then the code); the server compiles the stored
// source again and keeps only its own result. A save the server refuses
// leaves the editor's saved source, symbols and code as the row still has
// them.
//
//   TWEditorCDSFrame::ShowEditor(5, key, false);   // docked; the open one comes forward
//   TWEditorCDSFrame::ShowEditorModal(0, key);      // from choosers and pickers
#pragma once

#include <functional>

#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QByteArray>
#include <memory>

class TMenuItem;
class TPanel;
class TPopupMenu;
class TToolButton;
class TWDetectTokenDlg;
class TZfdMemo;
class TZfdPopUpMenu;
struct TWEditorSearchInf;

inline constexpr int WEditorFormKind = 817;
inline constexpr int WEditorPrintFacility = 1047;
inline constexpr char SWEditorCompiled[] = "برنامه با موفقيت تفسير (کامپايل) شد.";
inline constexpr char SWEditorUnsaved[] =
    "برنامه در دست تدوين ذخيره (و تفسير) نشده است. آيا مايل به ذخيرهسازي آن ميباشيد (پاسخ منفي منجر به از دست رفتن "
    "اصلاحات انجام شده در برنامه خواهد شد)؟";
inline constexpr char SWEditorHasError[] =
    "برنامه داراي خطا ميباشد و در سيستم قابل استفاده نميباشد. آيا خروج از صفحه ويرايش برنامه را تاييد ميکنيد؟";
inline constexpr char SWEditorPrintCaption[] = "چاپ برنامه";

// What a list of programs of kind 3 or 4 (the voucher patterns, whose
// screens stand above the editor) does after the editor saved one of its
// programs: the pattern screens register their lists' stale marks.
void SetWEditorSavedListener(int kind, std::function<void()> listener);

// The field picker of the editor: its parameters live as long as the
// editor, so the filters the picker writes back hold for the next use.
class TEdtFieldSelMngr {
 public:
  TEdtFieldSelMngr(int prgKind, TZfdMemo* memo);
  // The picker over a fresh manager; on OK the chosen fields' program
  // symbols joined with " + ".
  bool Run(QString& text);

  int PrgKind;
  TZfdMemo* Memo;
  TWFSParams Params;
  QList<TDDField*> Chosen;
};

class TWEditorCDSFrame : public TReportCDSFrame, public IWEditorCaret {
  VIVUR_CLASS(TWEditorCDSFrame)
 public:
  // Raises "برنامه يافت نشد يا حذف شده است." for a vanished row.
  TWEditorCDSFrame(int kind, int key);
  ~TWEditorCDSFrame() override;
  QStringList DfmResources() const override;

  // ---- components ----
  TToolButton *btn_WEdit = nullptr, *sep_WEdit = nullptr, *btn_DetectToken = nullptr, *btn_PrgOperations = nullptr,
              *btn_Select = nullptr;
  TPopupMenu *SrcEditMenu = nullptr, *SelectMenu = nullptr;
  TMenuItem *mi_WCut = nullptr, *mi_WCopy = nullptr, *mi_WPaste = nullptr, *mi_WSelectAll = nullptr;
  TMenuItem *mi_FldSel = nullptr, *mi_TCSel = nullptr, *mi_EnumSel = nullptr, *mi_TRKindSel = nullptr;
  TPanel* pnl_WEClt = nullptr;
  TZfdMemo* mem_Src = nullptr;
  TPanel* pnl_Error = nullptr;
  TZfdPopUpMenu* MemoPopup = nullptr;

  // ---- state ----
  std::unique_ptr<TWPrgInf> ProgramInfo;
  QString SavedSource;
  QString SavedSymbols;
  QByteArray CodeStream;
  TWDetectTokenDlg* DetectTokenDlg = nullptr;
  std::unique_ptr<TEdtFieldSelMngr> FieldSelMngr;
  qsizetype SearchLimit = 0;

  static TWEditorCDSFrame* ShowEditor(int kind, int key, bool floating);
  static void ShowEditorModal(int kind, int key);

  bool HasEditRight() const;
  bool HasEditOthersRight() const;
  bool IsEditable() const { return editable_; }
  // The memo's text as the program is stored.
  QString SourceText() const;
  void Save();
  bool FindText(TWEditorSearchInf& inf, bool continuing);
  // The letters, digits and underscores touching the caret in its line.
  QString WordAtCaret() const;
  // Caret and selection, in characters from the start of the text.
  void SetCaret(int line, int column);
  void SelectRange(qsizetype start, qsizetype length);
  qsizetype SelStart() const;
  qsizetype SelLength() const;
  QVariant GetCaretValue(int id) const;
  int CaretLine() const override;
  int CaretColumn() const override;

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void OpenData() override;
  bool CanClose() override;
  bool IsSameFrame(TFrameClass frameClass, const QVariant& params) const override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateMstLocateDlg() override;
  void MstLocate() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void UpdateOnIdle() override;

  // ---- handlers ----
  void DynCDSCalcFields(TDataSet* DataSet);
  void mi_WCutClick(TObject* Sender);
  void mi_WCopyClick(TObject* Sender);
  void mi_WPasteClick(TObject* Sender);
  void mi_WSelectAllClick(TObject* Sender);
  void btn_ApplyUpdatesClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void mi_JumpClick(TObject* Sender);
  void mi_FindClick(TObject* Sender);
  void mi_FindNextClick(TObject* Sender);
  void mi_ReplaceClick(TObject* Sender);
  void btn_DetectTokenClick(TObject* Sender);
  void mi_FldSelClick(TObject* Sender);
  void mi_TCSelClick(TObject* Sender);
  void mi_EnumSelClick(TObject* Sender);
  void mi_TRKindSelClick(TObject* Sender);
  void btn_PrgOperationsClick(TObject* Sender);

 private:
  QString stampParam() const;
  void applyEditable(bool editable);
  void insertText(const QString& text);
  void storeSource();
  void clearCompiled();
  // Clears the row's code and symbols, writing the memo's text as its
  // source first when asked, and posts.
  void postCleared(bool withSource);
  void stampAndPost();
  // Compiles SavedSource; false when the error went to the panel.
  bool compile();
  void storeCompiled();
  bool findStep(TWEditorSearchInf& inf, bool continuing, bool skipSelection);
  // One replace step; false when nothing was found or the user cancelled.
  bool replaceStep(TWEditorSearchInf& inf, bool continuing, int& count, bool& declined, bool& cancelled);

  bool editable_ = false;
  // The stamp time of the save under way: read from the server once,
  // when the save first posts.
  TDateTime stampTime_ = 0;
  bool stampRead_ = false;
  bool isNewRow_ = false;
};

// The print of a program's source (kind 817) in its column set; made with
// data it needs facility 1047 and aborts silently without it.
class TWEditorPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWEditorPrnTmpl)
 public:
  TWEditorPrnTmpl(TComponent* owner, const QString& description);
  // Unbound: the designer's.
  TWEditorPrnTmpl(TComponent* owner, TDataDef* dataDef);
  QString Description;
};

// The editor behind the program lists, the method list and the field
// pickers; the module's registration installs it.
void RegisterWEditorOpeners();
