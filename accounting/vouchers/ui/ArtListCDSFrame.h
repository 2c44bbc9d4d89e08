// The voucher list: one owning module's voucher headers (dd_Art) in a
// number or date range, where vouchers are viewed, edited and started,
// verified, posted, unverified and unposted one by one or in bulk, other
// modules' vouchers are verified into one accounting voucher, and, in the
// renumbering mode, vouchers of one date swap their numbers. Every state
// change and move is checked here for the user's sake and again by the
// server; the rows change in place, without reading the list again.
//
//   ShowArtList();        // the dialog, then docked (one list at a time)
//   ShowArtMoveList();    // the renumbering list
//
//   auto* f = Create<TArtListCDSFrame>(false);   // without the dialog
//   f->SetParams(params);                        // rights, buttons, caption
//   f->PrepareReport(false);
#pragma once

#include "accounting/accounts/ui/DetListParams.h"
#include "accounting/vouchers/ui/ArtListParams.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "controls/ZfdPopUpMenu.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>

class TMenuItem;
class TPopupMenu;
class TToolButton;
class TVirtualField;
class TZfdDBGrid;

// The voucher list's form and column-set kind (its data definition's id).
inline constexpr int ArtListKind = 182;

inline constexpr char SArtListTitle[] = "فهرست اسناد";
inline constexpr char SArtMoveListSuffix[] = " (تغيير شماره)";
inline constexpr char SArtListNoViewRight[] =
    "هيچيك از امكانات ملاحظه فهرست اسناد (حسابداري يا دريافت و پرداخت يا انبار يا فروش يا دستمزد) در اختيارات شما "
    "تعريف نشده است.";
inline constexpr char SArtListNoMoveRight[] =
    "هيچيك از امكانات جابجايي (تغيير شماره) اسناد (حسابداري يا دريافت و پرداخت يا انبار يا فروش يا دستمزد) در اختيارات "
    "شما تعريف نشده است.";
inline constexpr char SArtListOnlyCurrent[] =
    "فقط سند تحت مكاننما (بدون توجه به ساير اسناد علامتگذاري شده) درنظر گرفته خواهد شد.\rآيا تاييد مي كنيد؟";
inline constexpr char SArtListNoMstArt[] =
    "سند تحت مكاننما، فاقد سند حسابداري مربوط ميباشد. اين سند هنوز در هيچ سند حسابداري منعكس نشده است (تاييد نشده "
    "است).";
inline constexpr char SArtListConfirm[] = "آيا تاييد مي كنيد؟";
inline constexpr char SArtStateChangeOp[] = "تغيير وضعيت سند";
inline constexpr char SArtMoveOp[] = "جابجايي سند";
inline constexpr char SArtMoveNextOtherDate[] = "سند بعدي مربوط به تاريخ ديگري است.\rجابجايي سند امكانپذير نيست.";
inline constexpr char SArtMovePrevOtherDate[] = "سند قبلي مربوط به تاريخ ديگري است.\rجابجايي سند امكانپذير نيست.";
inline constexpr char SArtListPrintIgnoresMarks[] =
    "عمل چاپ بدون توجه به اسناد علامتگذاري شده انجام خواهد شد.\rآيا تاييد مي كنيد؟";
inline constexpr char SArtListBulkChecking[] = "بررسي اسناد علامتگذاري شده";
inline constexpr char SArtListBulkWorking[] = "پردازش اسناد علامتگذاري شده";

// The facilities of a software kind in the list (0 accounting ... 4 payroll).
struct TArtListFacilities {
  int View, Print, Move, MoveOtherDept, Verify, VerifyOtherDept;
};
const TArtListFacilities& ArtListFacilities(int swKind);

// The list's parameters, its user's conditions and sort order, and the
// texts of its report variables (101 to 107, 135, 136).
class TArtListFrameParams : public TListParamsBase {
 public:
  TArtListFrameParams();

  TArtListParams List;
  QString SWName, RangeText, KindsText, StatesText, DeptText, FilterText, SortText;
  TDateTime RangeStart = 0, RangeEnd = 0;

  // The initial values of the table of parameters for the user.
  void InitDefaults(int swKind, bool moveMode);
  // The choices, not the form number nor the texts.
  void Assign(const TArtListFrameParams& s);
  // The range as the range frame and the voucher print take it.
  TArtPrnRequest Request() const;
  void SetRequest(const TArtPrnRequest& r);
  // WHERE, ORDER BY, the _ATSSQ join and the texts onto a run-time
  // definition of dd_Art.
  void ApplyTo(TDataSetDef* dsd, TArtListParams::TUse use);
  void GetVirtualData(int id, QVariant& value) const;
};

class TArtListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TArtListCDSFrame)
 public:
  explicit TArtListCDSFrame(bool moveMode);

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *sep_Art = nullptr, *btn_Verify = nullptr, *btn_Deverify = nullptr, *btn_MoveArtUp = nullptr,
              *btn_MoveArtDown = nullptr, *btn_MissedRefNum = nullptr;
  TPopupMenu *menu_Verify = nullptr, *menu_Deverify = nullptr, *menu_Print = nullptr, *menu_Grid = nullptr;
  TMenuItem *mi_VerifySingleArt = nullptr, *mi_PostSingleArt = nullptr, *mi_VerifyArts = nullptr,
            *mi_PostArts = nullptr, *mi_DeverifySingleArt = nullptr, *mi_DepostSingleArt = nullptr,
            *mi_PrintList = nullptr, *mi_PrintArts = nullptr, *mi_ViewArt = nullptr, *mi_ViewMstArt = nullptr,
            *mi_MissedRefNum = nullptr;

  // The grid's context menu: the tool bar's visible buttons, then the
  // grid's own items; rebuilt whenever the parameters change the buttons.
  TZfdPopUpMenu* GridMenu = nullptr;

  const bool MoveMode;
  bool FullUse = false;
  TArtListFrameParams& ArtParams() const { return static_cast<TArtListFrameParams&>(*Params); }

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void RefreshData(bool closeOnFail) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool IsSameFrame(TFrameClass frameClass, const QVariant& params) const override;

  // ---- own operations ----
  // Rights of the software kind (view, and move in the renumbering mode),
  // the parameters stored, full use, the buttons by module and the caption.
  void SetParams(const TArtListParams& p);
  // The grid has marked rows other than the current row alone.
  bool HasMarks() const;
  // The number the list shows: across departments or in the department.
  int CurrentNum() const;
  // The keys of the marked rows in mark order (the cursor moves over them).
  std::vector<int> MarkedKeys();
  // Sets row values in place, without a change for the server.
  void SetRowValues(const std::vector<std::pair<const char*, QVariant>>& values);
  int FacilityForKind(bool otherDept) const;

  // ---- handlers ----
  void btn_ViewClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender) override;
  void btn_ListPrintClick(TObject* Sender);
  void mi_PrintArtsClick(TObject* Sender);
  void btn_VerifyClick(TObject* Sender);
  void mi_VerifySingleArtClick(TObject* Sender);
  void mi_PostSingleArtClick(TObject* Sender);
  void mi_DeverifySingleArtClick(TObject* Sender);
  void mi_DepostSingleArtClick(TObject* Sender);
  void mi_VerifyArtsClick(TObject* Sender) { ChangeMarkedStates(false); }
  void mi_PostArtsClick(TObject* Sender) { ChangeMarkedStates(true); }
  void menu_VerifyPopup(TObject* Sender);
  void mi_ViewMstArtClick(TObject* Sender);
  void mi_MissedRefNumClick(TObject* Sender);
  void btn_MoveArtUpClick(TObject* Sender) { MoveArt(false); }
  void btn_MoveArtDownClick(TObject* Sender) { MoveArt(true); }
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSCalcFields(TDataSet* DataSet);

  // Bulk verify (post) of the marked rows: counted, asked, then sent one
  // row at a time; the stop button ends the walk between rows.
  void ChangeMarkedStates(bool post);
  // Swaps the current voucher with the next (down) or previous one of the
  // same date (request 112).
  void MoveArt(bool down);
  // The verification of the marked vouchers of another module.
  void VerifyOtherSWArts();

 private:
  struct TStateStep;
  void changeSingleState(const TStateStep& step);
  bool askAboutMarks();
  void buildMenus();
  void updateButtons();
  void rebuildGridMenu();
  void checkLockOf(int key);
};

// The list's report variables for a designed form and for its print.
void ArtListGetVDataInFrame(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
void ArtListGetVDataInTmpl(TObject* Sender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

// One of the view facilities (116, 312, 457, 615, 884), else the refusal
// with the user lines; an open list of the same mode comes forward, else a
// new one asks its parameters and docks. A cancelled dialog shows nothing.
TArtListCDSFrame* ShowArtList();
// The same with one of the move facilities (114, 310, 455, 613, 882).
TArtListCDSFrame* ShowArtMoveList();
// The main window's mi_ArtList (and btn_ArtList) and mi_ChangeArtNum.
void RegisterArtListCommands();
