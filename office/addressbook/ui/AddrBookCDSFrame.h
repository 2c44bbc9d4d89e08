// The address-book screens: the list of entries (a report screen filtered by
// its dialog, editable in its grid and its entry dialog, and a picker of an
// entry or of its composed address), the relations of one entry read from
// both sides, and the names of the relation kinds.
//
//   ShowAddrBook(nullptr, true, 0, false);              // dialog, then docked
//   QString name; int key = 0;
//   if (SelectAddrBookEntry(name, key, nullptr, true)) ...
//   QString address;
//   if (SelectAddrBookAddress(key, name, nullptr, false, address)) ...
#pragma once

#include "office/addressbook/ui/AddrBookParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"

#include <memory>

class TAddrBookDlgFrame;
class TMenuItem;
class TOrvaCDS;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SAddrBookTitle[] = "دفتر تلفن و نشاني";
inline constexpr char SAddrBookDeleteConfirm[] = "تاييد حذف سطر تحت مكاننما";
inline constexpr char SAddrBookDuplicate[] =
    "يک رکورد يا مشخصات زير، مشابه آنچه در رکورد جاري ويرايش نمودهايد از قبل در دفتر تلفن و نشاني درج شده "
    "است.\r\rنام خانوادگي يا نام شرکت: %s\rنام: %s\rشماره تلفن اصلي: %s\rنشاني: %s\r\rآيا درج رکورد تکراري را تاييد "
    "ميکنيد؟";
inline constexpr char SAddrBookRelsTitle[] = "ارتباط سطرهاي دفتر تلفن و نشاني";
inline constexpr char SAddrBookRelNamesTitle[] = "اسامي انواع رابطه در دفتر تلفن و نشاني";
inline constexpr char SAddrBookPrintMarked[] = "چاپ سطرهاي علامتگذاري شده";

// Facilities of the address book.
enum : int {
  FacAddrBookView = 29,
  FacAddrBookNew = 30,
  FacAddrBookEdit = 31,
  FacAddrBookDelete = 32,
  FacAddrBookPrint = 38,
  FacAddrBookRelNames = 820,
};

// The address text a selection returns: the address, then " - " and
// "تلفن: " with the area code and main phone, then "همراه: " with the cell
// phone, each part only when it is not empty.
QString ComposeAddrBookAddress(const QString& address, const QString& areaCode, const QString& mainPhone,
                               const QString& cellPhone);

class TAddrBookCDSFrame : public TReportCDSFrame, public IPrnReportVars {
  VIVUR_CLASS(TAddrBookCDSFrame)
 public:
  TAddrBookCDSFrame(bool selectMode, bool addrMode);
  ~TAddrBookCDSFrame() override;
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_Select = nullptr, *btn_RelList = nullptr, *btn_EditRels = nullptr, *btn_Usage = nullptr,
              *btn_Map = nullptr;
  TPopupMenu *SelMenu = nullptr, *PrintMenu = nullptr;
  TMenuItem *mi_SelDocAddr = nullptr, *mi_SelAddr = nullptr, *mi_SelODocAddr = nullptr, *mi_SelOAddr = nullptr;
  TMenuItem *mi_PrintAll = nullptr, *mi_PrintMarked = nullptr;
  TAddrBookDlgFrame* DlgFrame = nullptr;

  bool SelectMode = false;
  bool AddrMode = false;
  // The address composed by the last selection.
  QString SelectedAddress;
  TAddrBookParams& AddrParams() const { return static_cast<TAddrBookParams&>(*Params); }

  // The keys of the marked rows (the current row's when none is marked),
  // and the surname of the one entry they name (empty for several).
  QList<int> MarkedKeys();
  QString SubjectName();
  // The where-clause values read again with the current parameters.
  void Requery();
  // The private read of the duplicate check: the first entry with the
  // row's surname and name; false when there is none.
  bool FindDuplicate(QStringList& found);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void GetReportVariable(int id, QVariant& value) const override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void btn_SelectClick(TObject* Sender);
  void mi_SelClick(TObject* Sender);
  void SelMenuPopup(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_RelListClick(TObject* Sender);
  void btn_EditRelsClick(TObject* Sender);
  void btn_UsageClick(TObject* Sender);
  // The map picker on the current row's coordinates.
  void btn_MapClick(TObject* Sender);
  void mi_PrintAllClick(TObject* Sender);
  void mi_PrintMarkedClick(TObject* Sender);

 private:
  // Closes a selection with OK, the address of the field composed first.
  void selectWith(const char* addressField);
  int currentKey() const;
  std::unique_ptr<TOrvaCDS> dupCDS_;
};

// The entry dialog of the list's current row.
class TAddrBookDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TAddrBookDlgFrame)
 public:
  explicit TAddrBookDlgFrame(TAddrBookCDSFrame* list);
  ~TAddrBookDlgFrame() override;
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form, on a list of its
  // own that it frees.
  static TAddrBookDlgFrame* CreateForDefinitions();

 private:
  TAddrBookCDSFrame* ownedList_ = nullptr;
};

// The relations of one entry: every relation from its side.
class TAddrBookRelsCDSFrame : public TReportCDSFrame, public IPrnReportVars {
  VIVUR_CLASS(TAddrBookRelsCDSFrame)
 public:
  explicit TAddrBookRelsCDSFrame(int subjectKey);
  QStringList DfmResources() const override;

  TZfdDBGrid* dbg_Rels = nullptr;
  int SubjectKey = 0;
  QString SubjectSurname, SubjectName, SubjectBusinessField;

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  // 100 to 102: the subject's surname, name and business field.
  void GetReportVariable(int id, QVariant& value) const override;
  void DynCDSAfterInsert(TDataSet* DataSet);
};

// The fifteen relation names and their reverse readings.
class TAddrBookRelNamesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TAddrBookRelNamesCDSFrame)
 public:
  explicit TAddrBookRelNamesCDSFrame(TParentForm* mainForm);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_RelNames = nullptr;

  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
};

// ---- entry points ----
// Facility 29; the list with a copy of params (none: the defaults), the
// dialog first when ask is set, moved to key when above 0.
TAddrBookCDSFrame* ShowAddrBook(const TAddrBookParams* params, bool ask, int key, bool floating);
bool SelectAddrBookEntry(QString& name, int& key, const TAddrBookParams* params, bool ask);
// With a key above 0 the list shows that entry and those related to it
// and asks no dialog; on OK also the composed address.
bool SelectAddrBookAddress(int& key, QString& name, const TAddrBookParams* params, bool ask, QString& address);
void ShowAddrBookRels(int key);
// Facility 820; the names read again, the window floated.
TAddrBookRelNamesCDSFrame* ShowAddrBookRelNames(TParentForm* mainForm);
