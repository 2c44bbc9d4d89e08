// The complete record of one wage event: its row with every field as the
// record lines, stepped to the previous or next event of the kind or of
// the same person (by date, series and number, within the departments of
// the view), with the person's complete record a key away.
//
//   TWTransRecCDSFrame::ShowRecord(kindKey, eventKey, false, nullptr);
#pragma once

#include "payroll/worksheets/ui/WFixRecCDSFrame.h"

class TWTransParams;

inline constexpr char SWTransNotFound[] = "رخداد يافت نشد (يا حذف شده است).";
inline constexpr char SWTransRecKindMismatch[] = "Sys Error: TransKind Mismatch in TWTransRecParams.Assign!";
inline constexpr char SWNoNextTrans[] = "رخداد \"بعدي\" وجود ندارد.";
inline constexpr char SWNoPriorTrans[] = "رخداد \"قبلي\" وجود ندارد.";
inline constexpr char SWNextTransRecHint[] = "رکورد رخداد بعدی (Ctrl+PgDn)";
inline constexpr char SWPrevTransRecHint[] = "رکورد رخداد قبلی (Ctrl+PgUp)";
inline constexpr char SWNextFixTransHint[] = "رخداد بعدي پرسنل تحت مکاننما (Ctrl+Down)";
inline constexpr char SWPrevFixTransHint[] = "رخداد قبلي پرسنل تحت مکاننما (Ctrl+Up)";
inline constexpr char SWFixRecOfTransHint[] = "رکورد کامل مشخصات پایه پرسنلی (Alt+F9)";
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
  void AfterConstruction() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TWTransRecParams* TransRecParams() const;
  // The stepping buttons' one handler.
  void StepClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);

  // Requires 972; the department filter copied when given; read without
  // the dialog. Prepare leaves showing it to the caller; ShowRecord docks
  // it, or floats it when asked.
  static TWTransRecCDSFrame* Prepare(int transKindKey, int eventKey, const TWDeptOUParams* depts);
  static TWTransRecCDSFrame* ShowRecord(int transKindKey, int eventKey, bool floating, const TWDeptOUParams* depts);
};
