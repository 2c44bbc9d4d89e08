// The screens of the concept definitions: the three lists of special names
// (government-code concepts kind 1, detail concepts kind 2,
// government-description concepts kind 3) and the three lists of account
// code patterns that assign them, each in its list dialog with a list
// frame, the dialog of one item, and XML exchange files of one list.
//
//   TCptsDefDlg::Execute(2);        // facility 1241, reload, edit, store
//   TDetCptPatsDlg::Execute();
//
// A list dialog edits a working copy of its list. On acceptance the whole
// definition (the other five lists as stored when the dialog opened) is
// saved first; only a save that succeeded replaces the application's lists
// and rebuilds the report fields, and a refused save keeps the dialog open
// with its edits.
#pragma once

#include "ui/framework/LocalCDSFrame.h"

#include <memory>
#include <optional>

class TBitBtn;
class TComboBox;
class TEdit;
class TLabel;
class TOrvaCltApp;
class TTBLCpt;
class TTBLCptDef;
class TTBLCpts;
class TTBLDetCptPat;
class TTBLGovCodeCptPat;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr int CptsDefFacility = 1241;
inline constexpr char SCptNoName[] = "نام تعيين نشده است.";
inline constexpr char SCptNoNum[] = "شماره تعيين نشده است.";
inline constexpr char SCptDupNum[] = "شماره تکراري است.";
inline constexpr char SCptPatNoPat[] = "الگوي کد حساب تعيين نشده است.";
inline constexpr char SGovCodeCptNotChosen[] = "مفهوم شماره طبقه بندي دولتي تعيين نشده است.";
inline constexpr char SGovDescCptNotChosen[] = "اسم خاص شرح دولتي تعيين نشده است.";
inline constexpr char SCptDeleted[] = "حذف شده";
inline constexpr char SCptNone[] = "وجود ندارد";
inline constexpr char SConfirmStoreCpts[] = "تاييد ذخيرهسازي و اعمال تعاريف انجام شده.";
inline constexpr char SConfirmCancelCpts[] = "تاييد انصراف از تعاريف انجام شده.";
inline constexpr char SCptFileBad[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
inline constexpr char SCptFileOtherApp[] = "فايل xml مربوط به اين نرمافزار نيست.";
inline constexpr char SCptFileNotCpts[] = "فايل XML حاوي تعريف %s نيست.";
inline constexpr char SCptFileNotPats[] = "فايل XML حاوي %s نيست.";

// The six lists of a definition.
enum class TCptList { GovCodeCpts, DetCpts, GovDescCpts, GovCodeCptPats, GovDescCptPats, DetCptPats };
// The concept list of kind 1, 2 or 3; none for another kind.
std::optional<TCptList> CptListOfKind(int kind);
// Copies one list of `from` into the same list of `to`.
void AssignCptList(TCptList list, TTBLCptDef* to, const TTBLCptDef* from);
// The title of a concept kind ("اسامي خاص" + the kind's text).
QString CptsTitle(int kind);

// ---- one item ----

class TCptDlg : public TForm {
  VIVUR_CLASS(TCptDlg)
 public:
  explicit TCptDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TZfdNumEdit* edt_Num = nullptr;
  TEdit* edt_Desc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // "," and each number in use followed by ",".
  QString UsedNums;

  // The refusal of OK for the entries shown; empty when they pass.
  QString CheckText() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  static int Execute(TTBLCpt* cpt, const QString& usedNums);
};

// The dialog of a government-code (desc false) or government-description
// (desc true) pattern.
class TGovCodeCptPatDlg : public TForm {
  VIVUR_CLASS(TGovCodeCptPatDlg)
 public:
  explicit TGovCodeCptPatDlg(TComponent* owner) : TGovCodeCptPatDlg(owner, false) {}
  TGovCodeCptPatDlg(TComponent* owner, bool desc) : TForm(owner), desc_(desc) {}
  void AfterConstruction() override;

  TZfdCodeEdit* edt_AccCodePat = nullptr;
  TComboBox* cb_Cpts = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadPat(const TTBLGovCodeCptPat* pat);
  void StorePat(TTBLGovCodeCptPat* pat) const;
  QString CheckText() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  static int Execute(TTBLGovCodeCptPat* pat);

 protected:
  bool desc_ = false;
};

class TGovDescCptPatDlg : public TGovCodeCptPatDlg {
  VIVUR_CLASS(TGovDescCptPatDlg)
 public:
  explicit TGovDescCptPatDlg(TComponent* owner) : TGovCodeCptPatDlg(owner, true) {}
  static int Execute(TTBLGovCodeCptPat* pat);
};

class TDetCptPatDlg : public TForm {
  VIVUR_CLASS(TDetCptPatDlg)
 public:
  explicit TDetCptPatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit* edt_AccCodePat = nullptr;
  TComboBox* cb_CptNum[5] = {};
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadPat(const TTBLDetCptPat* pat);
  void StorePat(TTBLDetCptPat* pat) const;
  QString CheckText() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  static int Execute(TTBLDetCptPat* pat);
};

// ---- the list frames ----

// What the four list frames share: the list's place in a definition and
// its exchange file.
class TCptListFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TCptListFrame)
 public:
  explicit TCptListFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  // The list the frame shows.
  virtual TCptList List() const = 0;
  virtual QString Title() const = 0;
  // The exchange file's description and class attribute.
  virtual QString FileDesc() const = 0;
  virtual const char* ClassAttr() const = 0;
  virtual int ClassValue() const = 0;
  virtual bool IsConceptList() const { return false; }
  // Shows a list (the pattern frames' SetPats): the title, then the items.
  void SetList(TCollection* list);

  // The list shown to a file; a file read into it after the question (an
  // empty or missing _Dfm empties it). Nothing is stored.
  void SaveToFile(const QString& fileName);
  void LoadFromFile(const QString& fileName);
  void btn_OpenClick(TObject* Sender);
  void btn_SaveClick(TObject* Sender);
};

class TCptsCDSFrame : public TCptListFrame {
  VIVUR_CLASS(TCptsCDSFrame)
 public:
  explicit TCptsCDSFrame(TComponent* owner) : TCptListFrame(owner) {}
  void AfterConstruction() override;

  int Kind = 1;
  void SetCpts(TTBLCpts* cpts, int kind);
  // The numbers other than `edited`'s, as TCptDlg takes them, and the
  // largest number of the list.
  QString UsedNums(const TCollectionItem* edited, int& largest) const;

  TCptList List() const override;
  QString Title() const override { return CptsTitle(Kind); }
  QString FileDesc() const override;
  const char* ClassAttr() const override { return "CptClass"; }
  int ClassValue() const override { return Kind; }
  bool IsConceptList() const override { return true; }
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

class TGovCodeCptPatsCDSFrame : public TCptListFrame {
  VIVUR_CLASS(TGovCodeCptPatsCDSFrame)
 public:
  explicit TGovCodeCptPatsCDSFrame(TComponent* owner) : TGovCodeCptPatsCDSFrame(owner, false) {}
  TGovCodeCptPatsCDSFrame(TComponent* owner, bool desc) : TCptListFrame(owner), desc_(desc) {}
  void AfterConstruction() override;

  TCptList List() const override { return desc_ ? TCptList::GovDescCptPats : TCptList::GovCodeCptPats; }
  QString Title() const override;
  QString FileDesc() const override;
  const char* ClassAttr() const override { return desc_ ? "GoveDescCptPatClass" : "GoveCodeCptPatClass"; }
  int ClassValue() const override { return desc_ ? 3 : 1; }
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;

 private:
  bool desc_ = false;
};

class TGovDescCptPatsCDSFrame : public TGovCodeCptPatsCDSFrame {
  VIVUR_CLASS(TGovDescCptPatsCDSFrame)
 public:
  explicit TGovDescCptPatsCDSFrame(TComponent* owner) : TGovCodeCptPatsCDSFrame(owner, true) {}
};

class TDetCptPatsCDSFrame : public TCptListFrame {
  VIVUR_CLASS(TDetCptPatsCDSFrame)
 public:
  explicit TDetCptPatsCDSFrame(TComponent* owner) : TCptListFrame(owner) {}
  void AfterConstruction() override;

  TCptList List() const override { return TCptList::DetCptPats; }
  QString Title() const override;
  QString FileDesc() const override;
  const char* ClassAttr() const override { return "DetCptPatsClass"; }
  int ClassValue() const override { return 1; }
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
};

// ---- the list dialogs ----

// What the four list dialogs share: the working copy (one list of a
// definition the dialog owns), the close questions and the store.
class TCptListDlg : public TForm {
  VIVUR_CLASS(TCptListDlg)
 public:
  explicit TCptListDlg(TComponent* owner);
  ~TCptListDlg() override;
  void AfterConstruction() override;

  TCptListFrame* ListFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The definition whose one list is the working copy.
  TTBLCptDef* Working() const { return working_; }
  // Reloads the application's definitions and rebuilds the report fields,
  // then copies the list into the working copy and shows it.
  void LoadList();
  // Stores the application's definitions with the working list in place
  // of theirs; the application takes them only when the save succeeded.
  void StoreList();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  virtual TCptListFrame* CreateListFrame() = 0;
  virtual const char* DialogCaption() const = 0;
  // Facility 1241, the dialog, the load, the modal run; true when
  // accepted (and stored).
  template <class Dlg, class... Args>
  static bool run(Args... args);

 private:
  std::optional<TCptList> editedList() const;
  TTBLCptDef* working_ = nullptr;
};

class TCptsDefDlg : public TCptListDlg {
  VIVUR_CLASS(TCptsDefDlg)
 public:
  explicit TCptsDefDlg(TComponent* owner) : TCptsDefDlg(owner, 1) {}
  TCptsDefDlg(TComponent* owner, int kind) : TCptListDlg(owner), kind_(kind) {}
  TCptsCDSFrame* CptsCDSFrame() const;
  int Kind() const { return kind_; }
  // Kind 1, 2 or 3.
  static bool Execute(int kind);

 protected:
  TCptListFrame* CreateListFrame() override;
  const char* DialogCaption() const override { return "تعريف اسامي خاص"; }

 private:
  int kind_ = 1;
};

class TGovCodeCptPatsDlg : public TCptListDlg {
  VIVUR_CLASS(TGovCodeCptPatsDlg)
 public:
  explicit TGovCodeCptPatsDlg(TComponent* owner) : TCptListDlg(owner) {}
  static bool Execute();

 protected:
  TCptListFrame* CreateListFrame() override;
  const char* DialogCaption() const override { return "تخصیص الگوی کد حساب به اسامی خاص شماره طبقهبندی دولتی"; }
};

class TGovDescCptPatsDlg : public TCptListDlg {
  VIVUR_CLASS(TGovDescCptPatsDlg)
 public:
  explicit TGovDescCptPatsDlg(TComponent* owner) : TCptListDlg(owner) {}
  static bool Execute();

 protected:
  TCptListFrame* CreateListFrame() override;
  const char* DialogCaption() const override { return "تخصیص الگوی کد حساب به اسامی خاص شرح دولتی"; }
};

class TDetCptPatsDlg : public TCptListDlg {
  VIVUR_CLASS(TDetCptPatsDlg)
 public:
  explicit TDetCptPatsDlg(TComponent* owner) : TCptListDlg(owner) {}
  static bool Execute();

 protected:
  TCptListFrame* CreateListFrame() override;
  const char* DialogCaption() const override { return "تخصیص الگوی کد حساب به اسامی خاص تفصیلیها"; }
};

// ---- exchange files ----

// Writes one list of `def` as an exchange file: the file header, Desc, the
// class attribute and the _Dfm child (left out for an empty text).
void SaveCptExchangeFile(TOrvaCltApp& app, const TTBLCptDef* def, const QString& desc, const char* classAttr,
                         int classValue, const QString& fileName);
// The _Dfm text of an exchange file after its checks, in order: a root
// element, the application's identifier, the class attribute (refused with
// `wrongClass`). Read with limits; raises with the message.
QString LoadCptExchangeFile(const QString& fileName, int appId, const char* classAttr, int classValue,
                            const QString& wrongClass);

// The main window's six items (mi_GovCodeCpts, mi_GovCodeCptPats,
// mi_GovDescCpts, mi_GovDescCptPats, mi_DetCpts, mi_DetCptPats).
void RegisterCptsCommands();

// The balance reports' details menus: on an account's row the breakdown
// items are captioned with the concepts of the account's details.
void RegisterBalanceMenuConcepts();
