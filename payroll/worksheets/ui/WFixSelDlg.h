// The payroll person chooser ("انتخاب پرسنل") and department chooser
// ("انتخاب بخش"). The person chooser lists the persons the user may see
// (by departments, the month's salary departments or both, and optionally
// a list of person keys), grouped by the tree of the organisation units
// that hold persons, with jumps by number, name, unit name and unit code;
// it answers one person or several, keys and numbers as comma lists in
// list order. The department chooser cannot be closed with every box
// clear.
//
// Department lists reach the SQL only as integers rebuilt here: "AA" is
// resolved to the departments the user may see, "-1" is none, and a text
// that is no list of integers counts as "AA".
//
//   int64_t num = 12; int key = 0;
//   if (TWFixSelDlg::ChooseFix(WAllDeptsRepFacility, num, key)) ...
//   QString nums = "3", keys;
//   TWFixSelDlg::Execute("AA", "", nums, keys, true, 0, 1071, 0);   // nums "3,5", keys "31,35"
#pragma once

#include "platform/ui/Forms.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBitBtn;
class TButton;
class TEdit;
class TLabel;
class TListBox;
class TRadioGroup;
class TTreeNode;
class TTreeView;
class TWDeptOUParamsFrame;

inline constexpr char SWFixNotSelected[] = "پرسنل انتخاب نشده است.";
inline constexpr char SWFixSelCaption[] = "انتخاب پرسنل";
inline constexpr char SWDeptSelCaption[] = "انتخاب بخش";
inline constexpr char SWOURootCaption[] = "واحدهاي سازماني";
// The facility of new events over persons of every department.
inline constexpr int WAllDeptsTransFacility = 1080;

// A person of the chooser.
class TFix {
 public:
  int Key = 0;
  int64_t Num = 0;
  QString Name;
  int OUKey = 0;
  QString OUCode;
  // The line of the list box, -1 while the person is not shown.
  int Index = -1;
};

// The persons, owning, bound to the list box.
class TFixList {
 public:
  explicit TFixList(TListBox* listBox) : lb_(listBox) {}
  int Count() const { return int(items_.size()); }
  TFix* Item(int i) const { return items_[size_t(i)].get(); }
  void Clear();
  TFix* Add(std::unique_ptr<TFix> fix);
  void SortByNum();
  void SortByName();
  // Shows the persons that pass, in the list's order.
  template <class Pred>
  void Show(Pred&& shown);
  // The person of a line of the list box.
  TFix* AtLine(int line) const;

 private:
  TListBox* lb_;
  std::vector<std::unique_ptr<TFix>> items_;
};

// An organisation unit of the chooser's tree.
class TOU {
 public:
  int Key = 0;
  int ParentKey = 0;
  QString Code, Name;
  int CDC = 0;
  TTreeNode* Node = nullptr;
  bool HasFix = false;
  bool HasChildren() const { return CDC > 0; }
};

class TOUList {
 public:
  explicit TOUList(TTreeView* tree) : tree_(tree) {}
  int Count() const { return int(items_.size()); }
  TOU* Item(int i) const { return items_[size_t(i)].get(); }
  TOU* Find(int key) const;
  void Clear() { items_.clear(); }
  TOU* Add(std::unique_ptr<TOU> ou);
  TTreeView* Tree() const { return tree_; }

 private:
  TTreeView* tree_;
  std::vector<std::unique_ptr<TOU>> items_;
};

class TWFixSelDlg : public TForm {
  VIVUR_CLASS(TWFixSelDlg)
 public:
  explicit TWFixSelDlg(TComponent* owner);
  ~TWFixSelDlg() override;
  void AfterConstruction() override;

  TLabel *lbl_PN = nullptr, *lbl_Surname = nullptr, *lbl_OUName = nullptr, *lbl_OUCode = nullptr;
  TEdit *edt_PN = nullptr, *edt_Surname = nullptr, *edt_OUName = nullptr, *edt_OUCode = nullptr;
  TButton *btn_NextPN = nullptr, *btn_NextSurname = nullptr, *btn_NextOUName = nullptr;
  TLabel *lbl_PNNotFound = nullptr, *lbl_SurnameNotFound = nullptr, *lbl_OUNameNotFound = nullptr,
         *lbl_OUCodeNotFound = nullptr;
  TTreeView* trv_OU = nullptr;
  TListBox* lb_Fix = nullptr;
  TRadioGroup* rg_Order = nullptr;
  TButton* btn_Depts = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The settings (given before FillLists).
  QString DeptList = QStringLiteral("AA");
  QString KeyRestriction;
  int DeptSource = 0;
  int Month = 0;
  int Facility = 0;
  bool Multiple = false;

  TFixList& Fixes() { return *fixes_; }
  TOUList& OUs() { return *ous_; }

  static bool Execute(const QString& deptList, const QString& keyRestriction, QString& nums, QString& keys,
                      bool multiple, int month, int facility, int deptSource);
  static bool SelectFix(const QString& deptList, const QString& keyRestriction, int64_t& num, int& key, int month,
                        int facility, int deptSource);
  static bool ChooseFix(int facility, int64_t& num, int& key);

  // The persons' statement (without "select").
  QString BuildFixSQL();
  void FillLists(bool deptsChanged, const QString& nums = QString());
  void BuildOUTree();
  bool CheckSelection();
  void GetSelection(QString& nums, QString& keys) const;

  void edt_PNChange(TObject* Sender);
  void btn_NextPNClick(TObject* Sender);
  void edt_SurnameChange(TObject* Sender);
  void btn_NextSurnameClick(TObject* Sender);
  void edt_OUNameChange(TObject* Sender);
  void btn_NextOUNameClick(TObject* Sender);
  void edt_OUCodeChange(TObject* Sender);
  void trv_OUChange(TObject* Sender, TTreeNode* Node);
  void rg_OrderClick(TObject* Sender);
  void btn_DeptsClick(TObject* Sender);
  void lb_FixClick(TObject* Sender);
  void lb_FixDblClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& canClose);

 private:
  void searchNum(bool next);
  void searchName(bool next);
  void searchOUName(bool next);
  void showList();
  void setSingleSelection();
  void fitScrollWidth();
  void wireKeys();
  void setOKDefault(bool v);
  std::unique_ptr<TFixList> fixes_;
  std::unique_ptr<TOUList> ous_;
  TTreeNode* root_ = nullptr;
  bool unitsLoaded_ = false;
};

class TWDeptSelDlg : public TForm {
  VIVUR_CLASS(TWDeptSelDlg)
 public:
  explicit TWDeptSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TWDeptOUParamsFrame* DeptFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Lists the departments the user may see for the facility, those of the
  // list ticked (all of them for an empty list).
  void Fill(int facility, const QString& deptList);
  // Empty when every department was listed and is ticked, else the ticked
  // numbers joined by ",".
  QString GetSelection() const;
  void FormCloseQuery(TObject* Sender, bool& canClose);

  static bool Execute(int facility, QString& deptList);

 private:
  int facility_ = 0;
};
