// The list of the stored instances of one class (import definitions, trial
// balance definitions and the like): shown in their order, created and
// edited through the subclass's own dialog, copied, reordered, deleted
// (never a built-in one), and exchanged one at a time as an XML file.
//
//   class TMyDefsFrame : public TInstancesCDSFrame {
//     TComponent* CreateInstanceObject() override { return Create<TMyDef>(this); }
//     bool EditInstanceObject(TComponent* d, QString& name, int& userData) override { ... }
//     void CheckEditRight() override { RequireFacility(...); }
//   };
//
// The server judges every write of an instance row by the right of the
// row's stored class; CheckEditRight only spares the user a refusal.
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TZfdDBGrid;

inline constexpr char SInstanceClassWhere[] = "(cls_Name = '%s')";
inline constexpr char SNewInstanceName[] = "%s جديد";
inline constexpr char SInstanceSaved[] = "%s براي استفادههاي بعدي در سيستم ذخيره شد.";
inline constexpr char SBuiltInEditWarning[] =
    "اين %s جزيي از تعاريف پايه سيستم است. توصيه ميکنيم بجاي اصلاح اين تعاريف، %0:s جديد تعريف کنيد.\r"
    "آيا مايل به ادامه عمليات اصلاح ميباشيد؟";
inline constexpr char SBuiltInNoDelete[] = "اين %s جزيي از تعاريف پايه سيستم است و قابل حذف نيست.";
inline constexpr char SConfirmInstanceDelete[] =
    "تاييد حذف %s تحت مكاننما.\rتوجه: اطلاعات حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SConfirmInstanceCopy[] = "تاييد كپي (تكرار) %s تحت مكاننما.";
inline constexpr char SInstanceFileDesc[] = "%s\rنام: %s";
inline constexpr char SXMLFileInvalid[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
inline constexpr char SXMLFileOtherApp[] = "فايل xml مربوط به اين نرمافزار نيست.";
inline constexpr char SXMLFileNoName[] = "%s موجود در فايل XML فاقد نام است.";
inline constexpr char SXMLFileOtherClass[] = "فايل XML حاوي يك %s نيست.";
inline constexpr char SOrvaIdOfOtherClass[] = "كد %d از قبل در سيستم به \"نوع\" ديگري بجز %s نسبت داده شده است.";
inline constexpr char SConfirmReplaceFromXML[] = "تاييد \"جايگزيني\" يك %s (به نام %s) با محتويات فايل صادره XML.";
inline constexpr char SConfirmLoadFromXML[] = "تاييد فراخواني يك %s (به نام %s) از فايل صادره XML.";
inline constexpr char SSelectRowHint[] = "انتخاب سطر تحت مكان نما (Enter)";
inline constexpr char SMoveUpHint[] = "انتقال سطر به بالا (Ctrl+Up)";
inline constexpr char SMoveDownHint[] = "انتقال سطر به پايين (Ctrl+Dn)";
inline constexpr char SCopyRowHint[] = "کپي سطر تحت مكان نما";
inline constexpr char SSaveXMLHint[] = "ذخيره تعريف شيوه فراخواني در فايل صادره XML";

class TInstancesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TInstancesCDSFrame)
 public:
  // ddId: the data definition the list's reads and writes are judged by.
  TInstancesCDSFrame(TComponent* owner, bool selectVisible, const QString& kindNoun, const QString& className,
                     int ddId);
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Instances = nullptr;
  TToolButton *btn_Select = nullptr, *btn_Up = nullptr, *btn_Down = nullptr, *Btn_Copy = nullptr,
              *btn_SaveXML = nullptr, *btn_LoadXML = nullptr;

  QString KindNoun;
  QString InstanceClassName;
  bool SelectVisible = false;
  // Whether a stored change is announced with a message.
  bool AnnounceSave = true;
  int ListDDId = 0;

  // ---- introduced operations, in this order ----
  // A new, empty component of the instance class (owned by the caller).
  virtual TComponent* CreateInstanceObject() { return nullptr; }
  // The subclass's dialog on the component, its name and user data; true on OK.
  virtual bool EditInstanceObject(TComponent* instance, QString& name, int& userData) { return false; }
  // Raises or aborts when the user may not change this kind; before every change.
  virtual void CheckEditRight() {}

  // ---- the commands (the buttons and keys call these) ----
  void InsertInstance();
  void EditInstance();
  void CopyInstance();
  void MoveInstance(bool up);
  void SaveToXMLFile(const QString& fileName);
  void LoadFromXMLFile(const QString& fileName);
  // Opens the list, stands on the row of `key` when it is greater than 0
  // and shows the list modally; `key` becomes the row it closed on.
  TModalResult ShowModalAt(int& key);
  // Whether moving the current row that way is offered.
  bool CanMove(bool up);
  int CurrentKey();

  void DoCreate() override;
  void OpenData() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void btn_InsertClick(TObject* Sender) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override { action = caHide; }
  void UpdateOnIdle() override;

 private:
  // Reads a DFM text (stored or from a file) into a fresh component of the
  // class; raises when it is not one of the class's own texts.
  TComponent* readInstanceObject(const QString& dfm);
  void refreshToLast();
  void saveXMLClick();
  void loadXMLClick();
  void select();
  bool insertingOurselves_ = false;
};
