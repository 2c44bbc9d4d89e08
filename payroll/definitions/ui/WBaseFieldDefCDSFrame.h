// The payroll field definition screens, one per field kind: personnel base
// fields (1, _WFixDef), monthly variables (2, _WWRDef), main salary fields
// (3, _WMainDef) and event fields (7, _WTransDef). A screen lists its
// kind's definitions in their order and opens read-only; its edit mode (F9)
// needs one of the kind's new, modify and delete facilities and the kind's
// payroll-wide exclusive use, refused while an open payroll window uses the
// kind or another user works with payroll. Each post and delete is applied
// at once after the checks of its kind, and the client's field manager of
// the kind follows it, so that a program compiled next sees the change.
//
//   TWFixFieldDefCDSFrame::ShowFieldDefs(12);   // the screen on field 12
//   f->EnterEditMode();                          // raises when refused
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QHash>

class TField;
class TToolButton;
class TZfdDBGrid;
class TWCltFieldMngr;
class TWFieldDefDlgFrame;

inline constexpr char SWFieldDefsEditSuffix[] = " - ويرايش";
inline constexpr char SWFieldDefsNoEditRights[] = "هيچيک از عمليات ويرايش تعريف فيلدها در اختيارات شما تعريف نشده است.";
inline constexpr char SWFieldWord[] = "فيلد";
inline constexpr char SWFieldDefsPrintCaption[] = "چاپ فهرست ";
inline constexpr char SWMainRefFixNotSet[] = "فيلد مرجع از مشخصات پايه پرسنلي تعيين نشده است.";
inline constexpr char SWMainRefWRNotSet[] = "فيلد مرجع از اطلاعات متغير ماهانه تعيين نشده است.";
inline constexpr char SWFieldNumChangeAsk[] =
    "شماره فيلد را تغيير دادهايد. با اينکار اجراي برنامههايي که اين فيلد در آنها بکار رفته باشد با اشکال مواجه "
    "خواهند شد.\r\rهمچنين در صورتي که اين فيلد در فرمهاي نمايش و چاپ اطلاعات بکار رفته باشد، فرمهاي مزبور هم دچار "
    "مشکل خواهند شد. \r\rآيا تغيير شماره فيلد را تاييد ميکنيد؟";
inline constexpr char SWFieldNumChangeDeferAsk[] =
    "آيا مايليد تغيير شماره فيلد را تا بررسي برنامهها و فرمهاي نمايش و چاپ اطلاعات به تعويق اندازيد؟";
inline constexpr char SWFieldStrLenNotSet[] = "طول فيلد حرفي تعيين نشده است.";
inline constexpr char SWFieldEnumGroupNotSet[] = "گروه معين کننده تعيين نشده است.";
inline constexpr char SWFieldCurrUnitFieldNotSet[] = "فيلد حاوي واحد پول (ارز) تعيين نشده است.";
inline constexpr char SWFieldAmntUnitFieldNotSet[] = "فيلد حاوي واحد مقدار يا تعداد تعيين نشده است.";
inline constexpr char SWFieldPickListNotSet[] = "فهرست گزينهها تعيين نشده است.";
inline constexpr char SWFieldHasDataDeleteAsk[] =
    "حذف فيلد منجر به حذف اطلاعات درج شده در رکوردهاي فوق خواهد شد.\rآيا تاييد ميکنيد؟";

// The texts of the range checks, by the data types they cover.
inline constexpr char SWMaxIntNotSet[] = "حداکثر عدد صحيح تعيين نشده است.";
inline constexpr char SWIntRangeWrong[] = "محدوده تعيين شده براي عدد صحيح نادرست است.";
inline constexpr char SWMaxFloatNotSet[] = "حداکثر عدد اعشاري تعيين نشده است.";
inline constexpr char SWFloatRangeWrong[] = "محدوده تعيين شده براي عدد اعشاري نادرست است.";
inline constexpr char SWMaxCurrNotSet[] = "حداکثر مبلغ يا مقدار تعيين نشده است.";
inline constexpr char SWCurrRangeWrong[] = "محدوده تعيين شده براي مبلغ يا مقدار نادرست است.";
inline constexpr char SWMinDateNotSet[] = "حداقل تاريخ تعيين نشده است.";
inline constexpr char SWMaxDateNotSet[] = "حداکثر تاريخ تعيين نشده است.";
inline constexpr char SWDateRangeWrong[] = "محدوده تعيين شده براي تاريخ نادرست است.";
inline constexpr char SWMinTimeNotSet[] = "حداقل زمان تعيين نشده است.";
inline constexpr char SWMaxTimeNotSet[] = "حداکثر زمان تعيين نشده است.";
inline constexpr char SWTimeRangeWrong[] = "محدوده تعيين شده براي زمان نادرست است.";
inline constexpr char SWMinDateTimeNotSet[] = "حداقل تاريخ و زمان تعيين نشده است.";
inline constexpr char SWMaxDateTimeNotSet[] = "حداکثر تاريخ و زمان تعيين نشده است.";
inline constexpr char SWDateTimeRangeWrong[] = "محدوده تعيين شده براي تاريخ و زمان نادرست است.";
inline constexpr char SWMinDurationNotSet[] = "حداقل مدت تعيين نشده است.";
inline constexpr char SWMaxDurationNotSet[] = "حداکثر مدت تعيين نشده است.";
inline constexpr char SWDurationRangeWrong[] = "محدوده تعيين شده براي مدت نادرست است.";

class TWBaseFieldDefCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TWBaseFieldDefCDSFrame)
 public:
  // kind: 1, 2, 3 or 7.
  explicit TWBaseFieldDefCDSFrame(int kind);
  ~TWBaseFieldDefCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_EditMode = nullptr, *btn_MoveUp = nullptr, *btn_MoveDown = nullptr;
  TWFieldDefDlgFrame* DlgFrame = nullptr;

  int Kind() const { return kind_; }
  // The kind's column of that suffix: "Num" is fd_Num for kind 1.
  QString Col(const char* suffix) const;
  bool InEditMode() const { return editMode_; }
  bool LocateNum(int num);
  int CurrentKey() const;

  // Raise when refused; the screen stays as it was.
  void EnterEditMode();
  void LeaveEditMode();
  void ToggleEditMode();
  // One place up (or down) in the order; nothing on the first (last) row.
  void MoveField(bool up);

  // ---- new slots ----
  virtual void UpdateEditButtons();
  // Before a delete: the values the field's column holds; empty here.
  virtual void CheckDataBeforeDelete() {}
  virtual void BindFields();

  // ---- overrides ----
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  bool CloseQuery(bool onlySelf) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_EditModeClick(TObject* Sender);
  void btn_MoveUpClick(TObject* Sender);
  void btn_MoveDownClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);

  // The screen of the class on the main window (one per class), made when
  // none is open; on the field of that number when positive.
  template <class Frame>
  static Frame* ShowFieldDefsOf(int num);

 protected:
  // The bound field of a suffix; null where the kind has none.
  TField* Bound(const char* suffix) const;
  // The kind's own new-row values and checks.
  virtual void FillNewRow() {}
  virtual void CheckKindBeforePost() {}
  // The kind's delete of a field holding data: the count's text, the
  // facility and the confirmation.
  void CheckHeldValues(const QString& countSql, const char* text);
  // Set while reference fields are appended by the import.
  bool NewRowDefaultsOff = false;

 private:
  void setEditMode(bool on);
  void checkBeforePost();
  void checkRange();
  void updateMoveButtons();
  static TWBaseFieldDefCDSFrame* openScreen(int kind, const std::function<TWBaseFieldDefCDSFrame*()>& make, int num);
  int kind_;
  bool editMode_ = false;
  bool reordering_ = false;
  int pendingKey_ = -2;
  QString keptCaption_;
  QHash<QString, TField*> bound_;
};

template <class Frame>
Frame* TWBaseFieldDefCDSFrame::ShowFieldDefsOf(int num) {
  return static_cast<Frame*>(openScreen(
      Frame::FieldKind, [] { return Create<Frame>(); }, num));
}

class TWFixFieldDefCDSFrame : public TWBaseFieldDefCDSFrame {
  VIVUR_CLASS(TWFixFieldDefCDSFrame)
 public:
  static constexpr int FieldKind = 1;
  TWFixFieldDefCDSFrame() : TWBaseFieldDefCDSFrame(FieldKind) {}
  QStringList DfmResources() const override;
  void CheckDataBeforeDelete() override;
  static TWFixFieldDefCDSFrame* ShowFieldDefs(int num) { return ShowFieldDefsOf<TWFixFieldDefCDSFrame>(num); }

 protected:
  void FillNewRow() override;
};

class TWWRFieldDefCDSFrame : public TWBaseFieldDefCDSFrame {
  VIVUR_CLASS(TWWRFieldDefCDSFrame)
 public:
  static constexpr int FieldKind = 2;
  TWWRFieldDefCDSFrame() : TWBaseFieldDefCDSFrame(FieldKind) {}
  QStringList DfmResources() const override;
  void CheckDataBeforeDelete() override;
  static TWWRFieldDefCDSFrame* ShowFieldDefs(int num) { return ShowFieldDefsOf<TWWRFieldDefCDSFrame>(num); }

 protected:
  void FillNewRow() override;
};

class TWMainFieldDefCDSFrame : public TWBaseFieldDefCDSFrame {
  VIVUR_CLASS(TWMainFieldDefCDSFrame)
 public:
  static constexpr int FieldKind = 3;
  TWMainFieldDefCDSFrame() : TWBaseFieldDefCDSFrame(FieldKind) {}
  QStringList DfmResources() const override;
  void UpdateEditButtons() override;
  void CheckDataBeforeDelete() override;
  static TWMainFieldDefCDSFrame* ShowFieldDefs(int num) { return ShowFieldDefsOf<TWMainFieldDefCDSFrame>(num); }
  // Off while reference fields are imported: a new row takes only its order.
  void SetNewRowDefaults(bool on) { NewRowDefaultsOff = !on; }

  TToolButton* btn_ImportRefs = nullptr;
  void btn_ImportRefsClick(TObject* Sender);

 protected:
  void FillNewRow() override;
  void CheckKindBeforePost() override;
};

class TWTransFieldDefCDSFrame : public TWBaseFieldDefCDSFrame {
  VIVUR_CLASS(TWTransFieldDefCDSFrame)
 public:
  static constexpr int FieldKind = 7;
  TWTransFieldDefCDSFrame() : TWBaseFieldDefCDSFrame(FieldKind) {}
  QStringList DfmResources() const override;
  void CheckDataBeforeDelete() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  static TWTransFieldDefCDSFrame* ShowFieldDefs(int num) { return ShowFieldDefsOf<TWTransFieldDefCDSFrame>(num); }

 protected:
  void FillNewRow() override;

 private:
  int chosenKindKey_ = 0, chosenKindCode_ = 0;
};

// The dialog of one definition, on the screen's dataset; its own F9 button
// switches the screen's edit mode and shows the screen's state.
class TWFieldDefDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TWFieldDefDlgFrame)
 public:
  explicit TWFieldDefDlgFrame(TWBaseFieldDefCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TToolButton* btn_EditMode = nullptr;
  void btn_EditModeClick(TObject* Sender);
  // Mirrors the screen's edit-mode button (down, enabled).
  void MirrorEditMode();
  // The designers' default dialog of a kind, on a list of its own.
  static TWFieldDefDlgFrame* CreateForDefinitions(int kind);

 private:
  TWBaseFieldDefCDSFrame* list_ = nullptr;
};

// The print of a kind's list; made with data it needs the kind's view
// facility and 973.
class TWFieldDefPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TWFieldDefPrnTmpl)
 public:
  TWFieldDefPrnTmpl(TComponent* owner, int kind);
  // Unbound: the designer's.
  TWFieldDefPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void CreateParams(TDataDef* dataDef) override;

 private:
  int kind_ = 0;
};

// The screen of a kind (1, 2, 3, 7), made and constructed.
TWBaseFieldDefCDSFrame* CreateWFieldDefCDSFrame(int kind);
// The same before its construction ends, for the form-definition kinds'
// factories, which end it themselves.
TWBaseFieldDefCDSFrame* NewWFieldDefCDSFrame(int kind);
const TClassInfo& WFieldDefCDSFrameClass(int kind);
