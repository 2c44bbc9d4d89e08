// The complete record of one wage event: its row with every field as the
// record lines, stepped to the previous or next event of the kind or of
// the same person (by date, series and number, within the departments of
// the view), with the person's complete record a key away.
//
//   TWTransRecCDSFrame::ShowRecord(kindKey, eventKey, false, nullptr);
#pragma once

#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

class TWTransParams;
class TWTransParamsFrame;

inline constexpr char SWTransNotFound[] = "رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWTransRecKindMismatch[] = "Sys Error: TransKind Mismatch in TWTransRecParams.Assign!";
inline constexpr char SWNoNextTrans[] = "رخداد \"بعدي\" وجود ندارد.";
inline constexpr char SWNoPriorTrans[] = "رخداد \"قبلي\" وجود ندارد.";
inline constexpr char SWNextTransRecHint[] = "رکورد رخداد بعدی (Ctrl+PgDn)";
inline constexpr char SWPrevTransRecHint[] = "رکورد رخداد قبلی (Ctrl+PgUp)";
inline constexpr char SWNextFixTransHint[] = "رخداد بعدي پرسنل تحت مکاننما (Ctrl+Down)";
inline constexpr char SWPrevFixTransHint[] = "رخداد قبلي پرسنل تحت مکاننما (Ctrl+Up)";
inline constexpr char SWFixRecOfTransHint[] = "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)";
inline constexpr char SWTransRecDlgCaption[] = "رکورد کامل رخداد";
inline constexpr char SWTransRecPrnDlgCaption[] = "چاپ رکورد(های) کامل رخداد";
inline constexpr int WTransRecFacility = 972;
inline constexpr int WTransRecFormKind = 846;

class TWTransRecParams : public TWBaseRecParams {
 public:
  explicit TWTransRecParams(int transKindKey);
  ~TWTransRecParams() override;

  std::unique_ptr<TWTransParams> TransParams;
  int EventKey = 0;
  int Series = 0, Num = 0, FixKey = 0;
  TDateTime EffDate = 0;
  int64_t FixNum = 0;

  void Assign(const TWRepParams& source) override;
  // many: the print's persons and events in order; one: the shown event.
  void ApplyDetailFilter(TDataSetDef* def, bool many) override;
  static void AddReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value) override;
  void UpdateCaptions(TDataSetDef* def) override;
  // The event and its person; a missing event raises.
  void LoadEvent(int eventKey);
  // The next or previous event of the kind, or of the same person; at
  // either end the message and a silent stop, the event kept.
  void StepEvent(bool next, bool samePerson);
};

class TWTransRecCDSFrame : public TWBaseRecCDSFrame {
  VIVUR_CLASS(TWTransRecCDSFrame)
 public:
  TWTransRecCDSFrame(int eventKey, int transKindKey);
  // The designers' frame of the kind: no event is read.
  explicit TWTransRecCDSFrame(int transKindKey);
  void AfterConstruction() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TWTransRecParams* TransRecParams() const;
  // The stepping buttons' one handler.
  void StepClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  // The print starts at the shown event: its person, its series and
  // number, any date.
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // Requires 972; the department filter copied when given; read without
  // the dialog. Prepare leaves showing it to the caller; ShowRecord docks
  // it, or floats it when asked.
  static TWTransRecCDSFrame* Prepare(int transKindKey, int eventKey, const TWDeptOUParams* depts);
  static TWTransRecCDSFrame* ShowRecord(int transKindKey, int eventKey, bool floating, const TWDeptOUParams* depts);
};

// The event record's parameter dialog: the kind, the fields and the
// display form; their format; the departments.
class TWTransRecDlg : public TReportDlg {
  VIVUR_CLASS(TWTransRecDlg)
 public:
  explicit TWTransRecDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Format = nullptr, *ts_Dept = nullptr;
  TLabel *lbl_TransKind = nullptr, *msg_TransKind = nullptr, *lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWBaseRecParamsFrame* RecParamsFrame = nullptr;
  TWFormatDefFrame* FormatDefFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// Requires 972 and 973; the events of the print's persons and event
// filter, each with its lines.
class TWTransRecPrnTmpl : public TWBaseRecPrnTmpl {
  VIVUR_CLASS(TWTransRecPrnTmpl)
 public:
  TWTransRecPrnTmpl(TComponent* owner, int transKindKey);
  TWTransRecPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWBaseRecPrnTmpl(owner, dataDef) {}
  TWTransRecParams* TransRecParams() const;
};

// The print's choices: the personnel record print's pages with the events
// of the kind on the first page, each event a record of its own.
class TWTransRecPrnDlg : public TWFixRecPrnDlg {
  VIVUR_CLASS(TWTransRecPrnDlg)
 public:
  explicit TWTransRecPrnDlg(TComponent* owner) : TWFixRecPrnDlg(owner) {}
  void AfterConstruction() override;

  TWTransParamsFrame* TransParamsFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The view's kind (846) in the payroll definition dialogs, for the event
// kind the command names.
void RegisterWTransRecDefKinds();
