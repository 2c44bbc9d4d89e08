/*
 * Builds and fills a tabbed dialog showing one inventory centre: its main data and place in the
 * tree, address, document usage counts, linked users and the rules that name it. AfterConstruction
 * lays out the controls, with static tables driving the usage page. LoadInfo then queries page by
 * page, starting with the main record because the centre's code read there is needed for the
 * counts and the tree branch. The counts cover the centre with its whole subtree, while users and
 * rules are looked up by its key alone. ShowInvCenterInfo is the entry point that checks the
 * right, finds a key if none is given and owns the dialog's lifetime.
 */
#include "inventory/base/ui/ICInfoDlg.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "client/NameSearch.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseInfoDlg.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RecFGFrame.h"

// Registers the click handler under its name, in addition to the direct binding made when the
// button is created.
VIVUR_DEFINE_CLASS(TICInfoDlg, TForm, CreatableFactory<TICInfoDlg>(), [](TClassBuilder<TICInfoDlg>& b) {
  b.Method("btn_DelFromUsersClick", &TICInfoDlg::btn_DelFromUsersClick);
})

namespace {

enum : int { FacICInfo = 440, FacUnlinkICUsers = 7 };
constexpr int kWidth = 560, kHeight = 470;
// The Unicode right-to-left mark. It is invisible, and placed after a name it keeps the following
// dash and code in right-to-left order even when the name ends in Latin letters.
const QChar kICRLM(0x200F);

// One usage count: its label, caption, kind (lines: "n (در m برگه)") and
// query, "?" standing for the centre's subtree pattern.
struct TICUsage {
  const char* Name;
  const char* Caption;
  bool Lines;
  const char* Sql;
};

// The groups of the usage page, each heading the counts after it.
struct TICUsageHead {
  int First;
  const char* Caption;
};

// Joins the centre by the given column and limits it to the subtree. Rows without a centre have a
// null code and fail the "like", so the outer join adds nothing to the counts. The text ends
// inside the where clause, so further conditions can follow it with "and".
#define IC_JOIN(col) " left outer join _InvCenters on " col " = ic_Key where ic_Code like ? escape '!'"
// The order matters: labels are created and filled by index in this table, and the group headings
// refer to positions in it. A row marked as lines must select two numbers, lines first and
// distinct documents second, so five lines spread over two documents give 5 and 2. The other rows
// select one number.
const TICUsage kICUsages[] = {
    {"lbl_InvArtIC", "مركز برگهها: ", false, "count(iart_Key) from _InvArts" IC_JOIN("iart_InvCenterKey")},
    {"lbl_InvArtICD", "مركز تحویل: ", false, "count(iart_Key) from _InvArts" IC_JOIN("iart_ICDelivKey")},
    {"lbl_InvTransIC", "مركز رخدادها: ", true,
     "count(itr_Key) as LineCount, count(distinct itr_ArtKey) as DocCount from _InvTranses" IC_JOIN(
         "itr_InvCenterKey")},
    {"lbl_InvQrtArtIC", "مركز برگهها: ", false, "count(iqart_Key) from _InvQrtArts" IC_JOIN("iqart_InvCenterKey")},
    {"lbl_InvQrtArtICD", "مركز تحویل: ", false, "count(iqart_Key) from _InvQrtArts" IC_JOIN("iqart_ICDelivKey")},
    {"lbl_InvQrtTransIC", "مركز رخدادها: ", true,
     "count(iqtr_Key) as LineCount, count(distinct iqtr_InvQrtArtKey) as DocCount from _InvQrtTranses" IC_JOIN(
         "iqtr_InvCenterKey")},
    {"lbl_InvPreArtIC", "مركز برگهها: ", false, "count(ipart_Key) from _InvPreArts" IC_JOIN("ipart_InvCenterKey")},
    {"lbl_InvPreTransIC", "مركز رخدادها: ", true,
     "count(iptr_Key) as LineCount, count(distinct iptr_InvPreArtKey) as DocCount from _InvPreTranses" IC_JOIN(
         "iptr_InvCenterKey")},
    {"lbl_SrvArtCust", "مشتري برگهها: ", false, "count(srart_Key) from _SrvArts" IC_JOIN("srart_CustKey")},
    {"lbl_SrvArtICD", "مركز تحویل: ", false, "count(srart_Key) from _SrvArts" IC_JOIN("srart_ICDelivKey")},
    {"lbl_SrvTransCust", "مشتري رخدادها: ", true,
     "count(srtr_Key) as LineCount, count(distinct srtr_SrvArtKey) as DocCount from _SrvTranses" IC_JOIN(
         "srtr_CustKey")},
    {"lbl_SrvTransServicer", "انجام دهنده خدمات: ", true,
     "count(srtr_Key) as LineCount, count(distinct srtr_SrvArtKey) as DocCount from _SrvTranses" IC_JOIN(
         "srtr_ServicerKey")},
    {"lbl_SrvPreArtCust", "مشتري برگهها: ", false, "count(srpart_Key) from _SrvPreArts" IC_JOIN("srpart_CustKey")},
    {"lbl_SrvPreTransCust", "مشتري رخدادها: ", true,
     "count(srptr_Key) as LineCount, count(distinct srptr_SrvPreArtKey) as DocCount from _SrvPreTranses" IC_JOIN(
         "srptr_CustKey")},
    {"lbl_SrvPreTransServicer", "انجام دهنده خدمات: ", true,
     "count(srptr_Key) as LineCount, count(distinct srptr_SrvPreArtKey) as DocCount from _SrvPreTranses" IC_JOIN(
         "srptr_ServicerKey")},
    {"lbl_ProformaCust", "مشتري: ", false, "count(pr_Key) from _Proformas" IC_JOIN("pr_CustKey")},
    {"lbl_ProformaSalesRep", "نماينده: ", false, "count(pr_Key) from _Proformas" IC_JOIN("pr_SalesRepKey")},
    {"lbl_ProformaSalesAgent", "بازارياب: ", false, "count(pr_Key) from _Proformas" IC_JOIN("pr_SalesAgentKey")},
    {"lbl_SalesArtCust", "مشتري: ", false, "count(sart_Key) from _SalesArts" IC_JOIN("sart_CustKey")},
    {"lbl_SalesArtSalesRep", "نماينده: ", false, "count(sart_Key) from _SalesArts" IC_JOIN("sart_SalesRepKey")},
    {"lbl_SalesArtSalesAgent", "بازارياب: ", false, "count(sart_Key) from _SalesArts" IC_JOIN("sart_SalesAgentKey")},
    {"lbl_SalesADTransPctg", "انجام دهنده خدمات دريافت كننده پورسانت: ", true,
     "count(sadtr_Key) as LineCount, count(distinct sadtr_ArtKey) as DocCount from _SalesADTranses" IC_JOIN(
         "sadtr_SubjectICKey") " and (sadtr_TransKind = 1)"},
    {"lbl_SalesADTransAdj", "مركز رخدادهاي تعديل پورسانت يا تخفيف: ", true,
     "count(sadtr_Key) as LineCount, count(distinct sadtr_ArtKey) as DocCount from _SalesADTranses" IC_JOIN(
         "sadtr_SubjectICKey") " and (sadtr_TransKind <> 1)"},
};
#undef IC_JOIN

// First is an index into kICUsages, so inserting a usage there shifts the First of every later
// group. The entries must stay in ascending order, because the layout loop moves through them only
// once.
const TICUsageHead kICUsageHeads[] = {
    {0, "برگه و رخدادهاي انبار"},       {3, "برگه و رخدادهاي رسید موقت"},      {6, "برگه و رخدادهاي درخواست كالا"},
    {8, "برگه و رخدادهاي انجام خدمات"}, {12, "برگه و رخدادهاي درخواست خدمات"}, {15, "پيشفاكتورها و قراردادها"},
    {18, "برگه و رخدادهاي فروش"},
};

// The other usages; %1 stands for the centre's key (a number). The third
// column is the bit set of how the centre is named (4 customer, 2 sales
// representative, 1 sales agent); none for the personnel records.
struct TICOtherUsage {
  const char* Caption;
  const char* Sql;
  bool Conditions;
};

// Each statement selects code, name and, where Conditions is set, the bit set, in that order.
// Where several rows of a rule are grouped, each bit is taken with max before adding: two rows
// naming the centre as sales representative give 2, whereas a plain sum would give 4 and read as
// customer.
const TICOtherUsage kICOtherUsages[] = {
    {"قوانين مكمل بهاي برگههاي فروش",
     "sadr_Code, sadr_Name, max(case when sadc_SalesRepKey = %1 then 2 else 0 end) + max(case when "
     "sadc_SalesAgentKey = %1 then 1 else 0 end) from _SalesAddDeductConds inner join _SalesAddDeductRules on sadc_RuleKey = sadr_Key where "
     "(sadc_SalesRepKey = %1) or (sadc_SalesAgentKey = %1) group by sadr_Code, sadr_Name order by sadr_Code",
     true},
    {"قوانين طرف حساب برگههاي فروش",
     "saor_Code, saor_Name, (case when saor_SalesRepKey = %1 then 2 else 0 end) + (case when saor_SalesAgentKey = %1 "
     "then 1 else 0 end) from _SalesArtsOppRules where (saor_SalesRepKey = %1) or (saor_SalesAgentKey = %1) order by "
     "saor_Code",
     true},
    {"قوانين مكمل كالاها و خدمات برگههاي فروش",
     "scr_Code, scr_Name, (case when scr_SalesRepKey = %1 then 2 else 0 end) + (case when scr_SalesAgentKey = %1 "
     "then 1 else 0 end) as scr_Matches from _SalesCompletingRules where (scr_SalesRepKey = %1) or (scr_SalesAgentKey = %1) "
     "order by scr_Code",
     true},
    {"قوانين شرح رخدادهاي فروش",
     "stdr_Code, stdr_Name, (case when stdr_SalesRepKey = %1 then 2 else 0 end) + (case when stdr_SalesAgentKey = %1 "
     "then 1 else 0 end) from _SalesTransDescRules where (stdr_SalesRepKey = %1) or (stdr_SalesAgentKey = %1) order by "
     "stdr_Code",
     true},
    {"قوانين تغيير تعرفه",
     "tcr_Code, tcr_Name, (case when tcr_SalesRepKey = %1 then 2 else 0 end) + (case when tcr_SalesAgentKey = %1 "
     "then 1 else 0 end) from _TariffChangeRules where (tcr_SalesRepKey = %1) or (tcr_SalesAgentKey = %1) order by tcr_Code",
     true},
    {"تعرفهها",
     "tar_Code, tar_Name, max(case when (tar_CustKey = %1) or (tarl_CustKey = %1) then 4 else 0 end) + max(case when "
     "(tar_SalesRepKey = %1) or (tarl_SalesRepKey = %1) then 2 else 0 end) + max(case when (tar_SalesAgentKey = %1) or "
     "(tarl_SalesAgentKey = %1) then 1 else 0 end) from _Tariffs left outer join _TariffLines on tarl_TariffKey = "
     "tar_Key where (tar_CustKey = %1) or (tar_SalesRepKey = %1) or (tar_SalesAgentKey = %1) or (tarl_CustKey = %1) or "
     "(tarl_SalesRepKey = %1) or (tarl_SalesAgentKey = %1) group by tar_Code, tar_Name order by tar_Code",
     true},
    {"رکوردهاي مشخصات پايه پرسنلي", "fi_Num, fi_Surname_Name from _WFixInf where (fi_ICKey = %1) order by fi_Num",
     false},
};

// "(شرط مشتري + نماينده فروش) " of the bits set.
QString conditionText(int bits) {
  QStringList parts;
  if (bits & 4)
    parts << u("مشتري");
  if (bits & 2)
    parts << u("نماينده فروش");
  if (bits & 1)
    parts << u("بازارياب فروش");
  return FormatV(u("(شرط %s) "), parts.join(QStringLiteral(" + ")));
}

// The selected image is set to the same index, so a node's icon does not change when it is
// clicked.
TTreeNode* addICNode(TTreeView* tree, TTreeNode* parent, const QString& text, int image) {
  TTreeNode* n = tree->Items()->AddChild(parent, text);
  n->SetImageIndex(image);
  n->SetSelectedIndex(image);
  return n;
}

QString codeAndName(const TField* code, const TField* name) {
  return code->AsString() + QStringLiteral("  ") + name->AsString();
}

TLabel* icLabel(TComponent* owner, TWinControl* parent, const QString& name, const QString& caption, int left, int top,
                int width) {
  auto* l = PlaceControl<TLabel>(owner, parent, name, left, top, width, 20);
  l->SetCaption(caption);
  return l;
}

}  // namespace

// Creates every control that LoadInfo writes to, so it has to have run before any loading.
// Positions are worked out from running offsets, and a row added to a table moves what lies below
// it.
void TICInfoDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("ICInfoDlg"));
  SetCaption(u(SICInfoCaption));
  SetDialogFrame(this, kWidth, kHeight);
  pc_Info = PlaceControl<TPageControl>(this, this, "pc_Info", 6, 6, kWidth - 12, kHeight - 56);

  ts_MainInfo = AddPage(this, pc_Info, "ts_MainInfo", "مشخصات اصلي");
  struct Row {
    const char* caption;
    // The address of the member that receives the label, so the loop can both create the label and
    // store it.
    TLabel** value;
    const char* name;
  } rows[] = {{"كد و نام مرکز: ", &lbl_Code_Name, "lbl_Code_Name"},
              {"نام لاتين :", &lbl_OtherName, "lbl_OtherName"},
              {"موقعيت در درخت: ", &lbl_TreeState, "lbl_TreeState"},
              {"كد و نام تفصيلي: ", &lbl_Det_Code_Name, "lbl_Det_Code_Name"},
              {"نقش(ها): ", &lbl_Roles, "lbl_Roles"},
              {"گروه محاسباتي فروش: ", &lbl_SCG_Code_Name, "lbl_SCG_Code_Name"},
              {"ميزان اعتبار (در فروش): ", &lbl_SalesCredit, "lbl_SalesCredit"}};
  int top = 10;
  for (const Row& r : rows) {
    icLabel(this, ts_MainInfo, QString::fromLatin1(r.name) + QStringLiteral("Cap"), u(r.caption), kWidth - 180, top,
            160);
    *r.value = icLabel(this, ts_MainInfo, QString::fromLatin1(r.name), QString(), 10, top, kWidth - 200);
    top += 26;
  }
  lbl_Roles->SetWordWrap(true);
  // The seven rows of 26 starting at 10 leave top at 192. This label takes that line and the tree
  // frame starts 28 below it, at 220, with its height reduced to match.
  lbl_SalesDebSide = icLabel(this, ts_MainInfo, QStringLiteral("lbl_SalesDebSide"),
                             u("طرف بدهكار پيشفرض در برگههاي فروش"), 10, top, kWidth - 40);
  lbl_SalesDebSide->SetVisible(false);
  SingleICTreeFrame = MakeControl<TSingleInvCenterTreeFrame>(this, ts_MainInfo, QStringLiteral("SingleICTreeFrame"));
  SingleICTreeFrame->SetBounds(8, top + 28, kWidth - 36, kHeight - top - 130);

  ts_AB = AddPage(this, pc_Info, "ts_AB", "تلفن و نشانی");
  ABFrame = MakeControl<TABInfoFrame>(this, ts_AB, QStringLiteral("ABFrame"));
  ABFrame->SetAlign(alClient);

  ts_ArtUsage = AddPage(this, pc_Info, "ts_ArtUsage", "كاربرد در برگهها و رخدادها");
  icLabel(this, ts_ArtUsage, QStringLiteral("lbl_UsageCaption"), u("تعداد موارد كاربرد مركز به عنوان: "), 10, 4,
          kWidth - 40);
  top = 26;
  size_t head = 0;
  for (size_t i = 0; i < std::size(kICUsages); ++i) {
    // A heading is placed just before the usage at its First index. The bound on head is checked
    // first because the table is used up while usages still remain.
    if (head < std::size(kICUsageHeads) && kICUsageHeads[head].First == int(i)) {
      icLabel(this, ts_ArtUsage, QStringLiteral("lbl_Group%1").arg(head), u(kICUsageHeads[head].Caption), 10, top,
              kWidth - 40);
      top += 15;
      ++head;
    }
    const TICUsage& g = kICUsages[i];
    icLabel(this, ts_ArtUsage, QString::fromLatin1(g.Name) + QStringLiteral("Cap"), u(g.Caption), 200, top, 300);
    // Pushed once per usage, so that UsageLabels[i] always belongs to kICUsages[i]; loadCounts and
    // UsageLabel rely on this.
    UsageLabels.push_back(icLabel(this, ts_ArtUsage, QString::fromLatin1(g.Name), QString(), 10, top, 180));
    top += 15;
  }

  ts_Users = AddPage(this, pc_Info, "ts_Users", "کاربران");
  icLabel(this, ts_Users, QStringLiteral("lbl_UsersCaption"), u("با کاربران زير در ارتباط است"), 10, 6, kWidth - 40);
  lb_Users = PlaceControl<TListBox>(this, ts_Users, "lb_Users", 10, 30, kWidth - 40, kHeight - 180);
  msg_DelFromUsers = icLabel(this, ts_Users, QStringLiteral("msg_DelFromUsers"),
                             u("براي حذف يكباره ارتباط مرکز با تمام کاربران تكمه مقابل را فشار دهيد  --->"), 130,
                             kHeight - 140, kWidth - 170);
  btn_DelFromUsers = PlaceControl<TBitBtn>(this, ts_Users, "btn_DelFromUsers", 10, kHeight - 144, 110, 28);
  btn_DelFromUsers->SetCaption(u("حذف ارتباط"));
  btn_DelFromUsers->SetHint(u("حذف ارتباط با تمامي کاربران"));
  btn_DelFromUsers->SetShowHint(true);
  btn_DelFromUsers->OnClick = [this](TObject* s) { btn_DelFromUsersClick(s); };

  ts_OtherUsage = AddPage(this, pc_Info, "ts_OtherUsage", "ساير كاربردها");
  icLabel(this, ts_OtherUsage, QStringLiteral("lbl_OtherCaption"), u("مركز در موارد زير بكار رفته است"), 10, 6,
          kWidth - 40);
  trv_OtherUsage = PlaceControl<TTreeView>(this, ts_OtherUsage, "trv_OtherUsage", 10, 30, kWidth - 40, kHeight - 130);
  trv_OtherUsage->SetReadOnly(true);

  btn_Close = PlaceControl<TBitBtn>(this, this, "btn_Close", kWidth - 106, kHeight - 40, 96, 30);
  btn_Close->SetCaption(u("خروج"));
  btn_Close->SetModalResult(mrCancel);
  // Escape then presses this button, and its modal result ends ShowModal.
  btn_Close->SetCancel(true);
  pc_Info->SetActivePage(ts_MainInfo);
  // The tree lies on the first page, which is made active beforehand so that the focus lands on a
  // visible control.
  SetActiveControl(SingleICTreeFrame->trv_Main);
}

// Finds the label by the name of its table row. An unknown name, or a call before the controls are
// built, gives null.
TLabel* TICInfoDlg::UsageLabel(const QString& name) const {
  for (size_t i = 0; i < UsageLabels.size(); ++i)
    if (name == QString::fromLatin1(kICUsages[i].Name))
      return UsageLabels[i];
  return nullptr;
}

// loadMain goes first: it sets InvCenterCode, and it throws when the centre no longer exists, so
// the other pages are not queried for nothing. The branch is shown last, from that same code.
void TICInfoDlg::LoadInfo() {
  loadMain();
  loadCounts();
  loadUsers();
  loadOtherUsage();
  SingleICTreeFrame->ShowBranch(InvCenterCode);
}

void TICInfoDlg::loadMain() {
  TInfoQueries q(RequireInvApp());
  bool found = false;
  int abKey = 0;
  // The group and the detail are optional, so both are outer joined and their null codes become
  // the "not set" text below. An inner join would lose the whole centre.
  q.Rows(QStringLiteral("ic_Code, ic_Name, ic_OName, ic_CDC, ic_Level, det_Code, det_Name, ic_Roles, scg_Code, "
                        "scg_Name, ic_SalesCredit, ic_SalesDebSide, det_AddressBookKey from _InvCenters left outer "
                        "join _Dets on ic_DetKey = det_Key left outer join _SalesCalcGroups on ic_SalesCalcGroupKey = "
                        "scg_Key where ic_Key = ?"),
         {InvCenterKey}, [&](TFields& f) {
           found = true;
           InvCenterCode = f[0]->AsString();
           lbl_Code_Name->SetCaption(codeAndName(f[0], f[1]));
           lbl_OtherName->SetCaption(f[2]->AsString());
           lbl_TreeState->SetCaption(InfoLevelText(f[3]->AsInteger(), f[4]->AsInteger()));
           lbl_Det_Code_Name->SetCaption(f[5]->IsNull() ? u(SICInfoNotSet) : codeAndName(f[5], f[6]));
           lbl_Roles->SetCaption(RequireInvCentersDD().GetRolesCaption(f[7]->AsInteger()));
           lbl_SCG_Code_Name->SetCaption(f[8]->IsNull() ? u(SICInfoNotSet) : codeAndName(f[8], f[9]));
           // Shown as a whole price; the stored credit keeps its decimals.
           QString credit;
           // The field holds the amount in the currency type's raw integer form, and a null counts
           // as zero credit.
           const Currency stored = Currency::fromRaw(f[10]->IsNull() ? 0 : f[10]->Value().toLongLong());
           FormatPriceValue(Currency::fromInt64(stored.round()), credit);
           // Takes the control character with code 31 out of the formatted text, leaving just the
           // visible price in the label.
           lbl_SalesCredit->SetCaption(credit.remove(QChar(31)));
           lbl_SalesDebSide->SetVisible(f[11]->AsInteger() != 0);
           abKey = f[12]->IsNull() ? 0 : f[12]->AsInteger();
           return false;
         });
  // The callback never ran, so no row has this key. Without the check the dialog would open with
  // blank labels.
  if (!found)
    throw Exception(u(SICInfoNotFound));
  // A centre without a detail, or whose detail has no address entry, passes 0 here; the page is
  // hidden when no record was found.
  ABFrame->LoadRecord(RequireAddrBookDD().dsd_AddrBook, abKey);
  ts_AB->SetTabVisible(ABFrame->Found);
}

void TICInfoDlg::loadCounts() {
  TInfoQueries q(RequireInvApp());
  // The centre and every centre below it; the code's own "%" and "_" stand
  // for themselves.
  const QVariant subtree = EscapeLikeText(InvCenterCode) + QLatin1Char('%');
  for (size_t i = 0; i < std::size(kICUsages); ++i) {
    const std::pair<int, int> c = q.Counts(QString::fromUtf8(kICUsages[i].Sql), subtree);
    UsageLabels[i]->SetCaption(kICUsages[i].Lines ? FormatV(u(SICInfoLines), c.first, c.second)
                                                  : QString::number(c.first));
  }
}

void TICInfoDlg::loadUsers() {
  TAccCltApp& a = RequireInvApp();
  TInfoQueries q(a);
  // Emptied first, so that loading again does not list users twice.
  lb_Users->Items()->Clear();
  q.Rows(QStringLiteral("u_Name from _Users inner join _UserInvCenter on ui_UserNum = u_Num where ui_InvCenterKey = ?"),
         {InvCenterKey}, [&](TFields& f) {
           lb_Users->Items()->Add(f[0]->AsString());
           return true;
         });
  // Unlinking is offered only when there is somebody to unlink and one of the two use checks
  // passes. The message and the button change together.
  const bool on = lb_Users->Items()->Count() > 0 && (a.IsSWFullUse(2) || a.IsSWFullUse(3));
  msg_DelFromUsers->SetEnabled(on);
  btn_DelFromUsers->SetEnabled(on);
}

void TICInfoDlg::loadOtherUsage() {
  TInfoQueries q(RequireInvApp());
  trv_OtherUsage->Items()->Clear();
  for (const TICOtherUsage& g : kICOtherUsages) {
    // Reset for each usage and created at its first row, so a usage with no rows leaves no empty
    // heading in the tree.
    TTreeNode* root = nullptr;
    // QString::arg replaces every %1 in the statement with the key. The key is an integer, so it
    // needs no quoting, and the statement must not contain other numbered markers.
    q.RowsIfPresent(QString::fromUtf8(g.Sql).arg(InvCenterKey), {}, [&](TFields& f) {
      if (!root)
        root = addICNode(trv_OtherUsage, nullptr, u(g.Caption), 2);
      // The third column is read only where the table promises it; the personnel statement selects
      // just two.
      QString text = g.Conditions ? conditionText(f[2]->AsInteger()) : QString();
      text += f[1]->AsString() + kICRLM + QStringLiteral(" - ") + f[0]->AsString();
      addICNode(trv_OtherUsage, root, text, 13);
      return true;
    });
  }
}

// The right is checked before the question is asked, so a user without it never gets to confirm.
void TICInfoDlg::btn_DelFromUsersClick(TObject*) {
  TAccCltApp& a = RequireInvApp();
  a.RequireRight(FacUnlinkICUsers);
  if (ShowMessageDlg(u(SICConfirmDelFromUsers), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  a.UnlinkInvCenterFromUsers(InvCenterKey);
  // Reached only if the unlinking did not throw. The page is then brought up to date by hand,
  // without another query, and the button is disabled because no links remain to delete.
  lb_Users->Items()->Clear();
  msg_DelFromUsers->SetEnabled(false);
  btn_DelFromUsers->SetEnabled(false);
}

// A key of zero or less means that none is known, and the user picks a centre; a cancelled pick
// ends quietly. The right is required before either path.
void ShowInvCenterInfo(int key) {
  RequireInvApp().RequireRight(FacICInfo);
  if (key <= 0) {
    QString code;
    if (!SelectInvCenterByText(ICPickAny, code, key, -1, false, false))
      return;
  }
  auto* dlg = Create<TICInfoDlg>(nullptr);
  // Frees the dialog on every way out, including an exception from loading, such as when the
  // centre has been deleted.
  struct Free {
    TICInfoDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->InvCenterKey = key;
  {
    Screen::SetCursor(crHourGlass);
    // Restores the cursor when the inner block ends, also if loading throws. The block closes
    // before ShowModal, so the hourglass does not stay while the dialog is open.
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    dlg->LoadInfo();
  }
  dlg->ShowModal();
}

void ShowActiveCenterInfo(TParentForm* mainForm) {
  // The active frame is asked for its centre by message. Without a main form, -1 is passed, which
  // leads to the picker.
  ShowInvCenterInfo(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASK_IC_KEY)) : -1);
}
