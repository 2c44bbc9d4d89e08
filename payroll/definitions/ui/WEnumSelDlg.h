// The chooser of one member of a determinant group: the group's members
// listed as "(code) name", a code edit that selects the smallest code
// starting with the typed digits, a name search (blanks and "*" for any
// text, "?" for one character; the Persian keheh and yeh match their
// Arabic forms) that hides the other members as one types or steps from
// match to match, and the order by code or by name.
//
//   int code = 51, key = 0;
//   if (TWEnumSelDlg::SelectEnum(groupKey, code, key)) ...   // the chosen member
#pragma once

#include "platform/ui/Forms.h"

#include <memory>
#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;

inline constexpr char SWEnumSelCaption[] = "انتخاب %s";
inline constexpr char SWEnumNotSelected[] = "عضو معينکننده انتخاب نشده است.";
inline constexpr char SWEnumNotFound[] = "يافت نشد.";

// One member of the chooser's list; Pos is its line in the list box (-1
// while hidden).
struct TEnumInf {
  int Key = 0;
  int Code = 0;
  QString Name;
  int Pos = -1;
  bool Visible = true;
};

class TEnumList {
 public:
  void Add(int key, int code, const QString& name);
  int Count() const { return int(items_.size()); }
  TEnumInf& Item(int i) const { return *items_[size_t(i)]; }
  // Among the visible members whose code in decimal begins with `prefix`,
  // the one of the smallest code; null when none.
  TEnumInf* FindByCodePrefix(const QString& prefix) const;
  // By code, or by name regardless of case.
  void Sort(bool byName);
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<TEnumInf>> items_;
};

// The search text as a name mask: every blank a "*", and "*" around.
QString WEnumSearchMask(const QString& text);
// Whether the name matches the mask ("*" any text, "?" one character),
// keheh and yeh read as kaf and yeh on both sides.
bool WEnumNameMatches(const QString& mask, const QString& name);

class TWEnumSelDlg : public TForm {
  VIVUR_CLASS(TWEnumSelDlg)
 public:
  explicit TWEnumSelDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_Code = nullptr;
  TEdit* edt_Code = nullptr;
  TLabel* lbl_NotFound = nullptr;
  TLabel* lbl_Search = nullptr;
  TEdit* edt_Search = nullptr;
  TCheckBox* chk_Incremental = nullptr;
  TButton *btn_FromTop = nullptr, *btn_Prev = nullptr, *btn_Next = nullptr;
  TLabel* lbl_Order = nullptr;
  TComboBox* cb_Order = nullptr;
  TListBox* lb_Enums = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Reads the group's members; `code` (0 or more) goes into the code edit.
  void Load(int group, const QString& groupName, int code);
  TEnumList& Enums() { return enums_; }
  // The member of the selected line; null when none.
  TEnumInf* Selected() const;
  // Created for single selection unless asked.
  bool AllowMultiSelect = false;

  // ---- the controls' events ----
  void edt_CodeChange();
  void edt_SearchChange();
  // From the top (the selection cleared first), backwards or forwards.
  void FindMatch(int direction, bool fromTop);
  void cb_OrderChange();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void edt_SearchKeyDown(TObject* Sender, quint16& key, TShiftState shift);

  static bool SelectEnum(int group, int& code, int& key);

 private:
  void relist();
  void selectEnum(const TEnumInf* e);
  void applySearch();
  TEnumList enums_;
  bool syncing_ = false;
};
