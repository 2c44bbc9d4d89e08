/*
 * Fills and opens the information dialogs of an account and a detail: head labels, the page of
 * fields, usage counts, set membership, a tree of other uses and the branch in the account or
 * detail tree. ShowAccInfo and ShowDetInfo settle the key, asking a picker if needed, and
 * runInfoDlg creates the dialog, calls FillInfo and shows it. FillInfo checks rights around
 * reading the head row, whose digit count then decides whether usage is counted by key or over the
 * whole subtree by code. It also keeps the key in the dialog, where the button that removes the
 * item from its sets finds it later.
 */
#include "accounting/accounts/ui/InfoDlgs.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RecFGFrame.h"

VIVUR_DEFINE_CLASS(TAccInfoDlg, TBaseInfoDlg, CreatableFactory<TAccInfoDlg>(), [](TClassBuilder<TAccInfoDlg>& b) {
  // The label is registered as lbl_DelFromSets although the member is msg_DelFromSets. The string
  // is the name the binding goes by, so renaming the member must leave it as it is.
  b.MemberField("lbl_DelFromSets", &TAccInfoDlg::msg_DelFromSets);
  b.Method("btn_DelFromSetsClick", &TAccInfoDlg::btn_DelFromSetsClick);
})

VIVUR_DEFINE_CLASS(TDetInfoDlg, TBaseInfoDlg, CreatableFactory<TDetInfoDlg>(), [](TClassBuilder<TDetInfoDlg>& b) {
  // Besides the set label and button, this dialog binds two labels the account dialog lacks, for
  // cost sheets and cost contracts.
  b.MemberField("lbl_DelFromSets", &TDetInfoDlg::msg_DelFromSets);
  b.MemberField("lbl_CostArtCount", &TDetInfoDlg::lbl_CostArtCount);
  b.MemberField("lbl_CostContractCount", &TDetInfoDlg::lbl_CostContractCount);
  b.Method("btn_DelFromSetsClick", &TDetInfoDlg::btn_DelFromSetsClick);
})

namespace {

// U+200F, the right-to-left mark. The dash and digits after a name have no strong direction of
// their own, so behind a name ending in Latin letters they could be laid out left to right without
// it.
const QChar kRLM(0x200F);

// The pair is lines and distinct documents: (12, 3) passes 12 and then 3 to the format, while no
// lines gives a bare "0" and leaves the format unused.
QString countText(std::pair<int, int> c, const char* format) {
  return c.first == 0 ? QStringLiteral("0") : FormatV(u(format), c.first, c.second);
}

// The parameter of a subtree's "code like ?": the code with its wildcards
// standing for themselves, then "%".
QVariant subtreePattern(const QString& code) { return DetCodeLikePrefix(code) + QLatin1Char('%'); }
// Goes with subtreePattern: code 0102 is bound as "0102%" and matches 0102 itself as well as
// 010203. The escape clause names a single backslash, doubled here for C++, and has to agree with
// how DetCodeLikePrefix marks wildcards.
const QString kLikeSubtree = QStringLiteral("like ? escape '\\'");

// Numbers the pattern from 1: "tr_Det%1Key" becomes tr_Det1Key to tr_Det5Key with the default
// count.
QStringList columns(const char* pattern, int count = 5) {
  QStringList cols;
  for (int i = 1; i <= count; ++i)
    cols << QString::fromLatin1(pattern).arg(i);
  return cols;
}
QString columnList(const char* pattern) { return columns(pattern).join(QStringLiteral(", ")); }

// A child of the other-usage tree: the name, a right-to-left mark, " - "
// and the code.
QString nameCode(const QString& name, const QString& code) { return name + kRLM + QStringLiteral(" - ") + code; }

// The kind tells fillOtherUsage what the columns of a row mean, by position. Plain has code and
// name; Saved has code, name, count and currency; Determinants has code, name, group code and
// group name; Instruments has kind, type, number, date and amount; Contracts has series, number
// and date. A statement whose select list is reordered needs the same change in the switch.
enum class TUsageKind { Plain, Saved, Determinants, Instruments, Contracts };

// Sql begins at the column list and holds a single "?", to which the key of the account or detail
// is bound. An entry that names no Kind is Plain.
struct TUsageGroup {
  const char* Caption;
  QString Sql;
  TUsageKind Kind = TUsageKind::Plain;
};

QString pickText(TDataSetDef* def, const char* field, int value) {
  TDDField* fd = def ? def->FindField(QString::fromLatin1(field)) : nullptr;
  // The number is set first, so it remains as the text when the definition or the field is
  // missing.
  QString text = QString::number(value);
  if (fd)
    fd->GetPickText(value, text);
  return text;
}

TTreeNode* addNode(TTreeView* tree, TTreeNode* parent, const QString& text, int image) {
  TTreeNode* n = tree->Items()->AddChild(parent, text);
  // Both images are set alike so that the icon does not change when the node is selected.
  n->SetImageIndex(image);
  n->SetSelectedIndex(image);
  return n;
}

// Fills the other-usage tree with the groups that have rows, in order.
// withWhat and withoutWhat are the texts of a saved reconciliation or
// statement row with or without its counterpart code.
void fillOtherUsage(TTreeView* tree, TInfoQueries& q, const std::vector<TUsageGroup>& groups, int key,
                    const char* withWhat, const char* withoutWhat) {
  tree->Items()->Clear();
  // Without the common definition module this stays null, and instruments then show the numbers of
  // their kind and type instead of texts.
  TDataSetDef* cfc = CommonDD_DM ? CommonDD_DM->dsd_CFCDocInfComplete : nullptr;
  for (const TUsageGroup& g : groups) {
    // The caption node is created by the first row, so a group without rows leaves nothing in the
    // tree.
    TTreeNode* root = nullptr;
    QString group;
    q.RowsIfPresent(g.Sql, {key}, [&](TFields& f) {
      if (g.Kind == TUsageKind::Determinants) {
        const QString code = f[2]->AsString();
        // A change of group code starts a new caption node: codes 01, 01, 02 give two. This relies
        // on the statement sorting by group code first; unsorted rows would repeat a group. The
        // group's name replaces %s in the caption.
        if (!root || code != group) {
          group = code;
          root = addNode(tree, nullptr, u(g.Caption).replace(QStringLiteral("%s"), f[3]->AsString()), 2);
        }
      } else if (!root) {
        root = addNode(tree, nullptr, u(g.Caption), 2);
      }
      QString text;
      switch (g.Kind) {
        case TUsageKind::Saved: {
          QString currency = f[3]->AsString();
          // The currency comes from an outer join, so it is empty when no currency row matches;
          // the main currency's text stands in.
          if (currency.isEmpty())
            currency = u(SInfoMainCurrency);
          const int n = f[2]->AsInteger();
          // The code comes from an outer join too and is empty when the saved rows have no
          // counterpart. Three such rows give the withoutWhat text with 3 and the currency;
          // otherwise the counterpart's name and code are appended to withWhat.
          text = f[0]->AsString().isEmpty()
                     ? FormatV(u(withoutWhat), n, currency)
                     : FormatV(u(withWhat), n, currency) + nameCode(f[1]->AsString(), f[0]->AsString());
          break;
        }
        case TUsageKind::Instruments:
          // The stored date is converted to the solar calendar for display, as with the contracts
          // below.
          text = FormatV(u("%s %s شماره %d مورخ %s مبلغ %s"), pickText(cfc, "cfcd_Kind", f[0]->AsInteger()),
                         pickText(cfc, "cfcd_Type", f[1]->AsInteger()), f[2]->AsInteger(),
                         SolarDateToStr(DateTimeToSolar(f[3]->AsDateTime())), f[4]->AsString());
          break;
        case TUsageKind::Contracts:
          text = FormatV(u("قرارداد %d/%d مورخ %s"), f[0]->AsInteger(), f[1]->AsInteger(),
                         SolarDateToStr(DateTimeToSolar(f[2]->AsDateTime())));
          break;
        // Plain and Determinants share this branch, since both have the code and name in their
        // first two columns.
        default:
          text = nameCode(f[1]->AsString(), f[0]->AsString());
      }
      addNode(tree, root, text, 13);
      return true;
    });
  }
}

// The first columns of an account's or detail's row: children digit count,
// dashed children code, code, level, name, department-free flag and
// department. Raises notFound without a row.
struct TInfoHead {
  // Digits is the digit count of the children's codes; 0 marks a leaf, which decides how FillInfo
  // counts.
  int Digits = 0, Level = 0, Dept = 0;
  bool DeptFree = false;
  QString Code, Name;
};

// Columns are read by position, so both callers must select them in the same order. Column 1 is
// passed over, and columns after the seventh are ignored, which lets the detail query select one
// more.
TInfoHead readHead(TInfoQueries& q, const QString& sql, int key, const char* notFound) {
  TInfoHead h;
  bool found = false;
  q.Rows(sql, {key}, [&](TFields& f) {
    found = true;
    h.Digits = f[0]->AsInteger();
    h.Code = f[2]->AsString();
    h.Level = f[3]->AsInteger();
    h.Name = f[4]->AsString();
    h.DeptFree = f[5]->AsInteger() != 0;
    // A null department becomes 0 here, and the detail dialog's rights check compares that value
    // with the user's department.
    h.Dept = f[6]->IsNull() ? 0 : f[6]->AsInteger();
    // Returning false ends the reading after the first row; callbacks that want further rows
    // return true.
    return false;
  });
  // Without this test a missing row would pass for a leaf with an empty code, because those are
  // the defaults of TInfoHead.
  if (!found)
    throw Exception(u(notFound));
  return h;
}

// The labels of the main page both dialogs fill alike.
void showHead(TBaseInfoDlg* dlg, const TInfoHead& h) {
  dlg->lbl_Code_Name->SetCaption(h.Code + QStringLiteral("  ") + h.Name);
  dlg->lbl_TreeState->SetCaption(dlg->GetLevelText(h.Digits, h.Level));
  dlg->lbl_Dept->SetCaption(dlg->GetDeptText(h.DeptFree, h.Dept));
}

// The page of all fields: the row of the key through the definition, the
// fields `left` names left out.
void showAllFields(TBaseInfoDlg* dlg, TRecFGFrame*& frame, TDataSetDef* dsd, int key,
                   std::function<bool(const QString&)> left) {
  // The frame is created on the first call and kept through the reference, so a later call loads
  // into the same one. The dialog is its owner.
  if (!frame) {
    frame = Create<TRecFGFrame>(dlg);
    frame->SetName(QStringLiteral("AllInfFrame"));
    frame->SetParent(dlg->ts_AllInf);
    frame->SetAlign(alClient);
  }
  // Set before LoadRecord so that the filter is in place when the fields are taken. It can only
  // turn a field down and leaves the incoming answer alone otherwise.
  frame->OnAcceptField = [left = std::move(left)](TObject*, TDDField* f, bool& accept) {
    if (left(f->FieldName))
      accept = false;
  };
  frame->LoadRecord(dsd, key);
  // The page is hidden when the definition finds no row for the key, rather than shown empty.
  dlg->ts_AllInf->SetTabVisible(frame->Found);
}

// Creates the dialog, fills it under the hourglass cursor and shows it; a
// failure while filling frees it and passes on.
template <class Dlg>
void runInfoDlg(int key) {
  auto* dlg = Create<Dlg>(nullptr);
  // The destructor runs on a normal return and when an exception leaves the function, so the
  // dialog is freed either way, after ShowModal has returned.
  struct Free {
    Dlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  {
    // The inner block ends before ShowModal, so the normal cursor is back by the time the user
    // works in the dialog. The Restore object also brings it back when FillInfo raises.
    Screen::SetCursor(crHourGlass);
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    // Lets waiting messages, such as repaints of the windows behind, be handled before the queries
    // hold up the thread.
    ProcessMessages();
    dlg->FillInfo(key);
  }
  dlg->ShowModal();
}

// TAccInfoDlg gives ":/accountsforms/TAccInfoDlg.dfm", so the resource file must bear the class
// name. Each dialog appends this text to the base dialog's, which comes first.
QString infoFormText(const char* className) {
  return DfmResourceText(QStringLiteral(":/accountsforms/") + QString::fromLatin1(className) + QStringLiteral(".dfm"));
}

// Shared steps of both dialogs: the set list with its label and button.
void fillSets(TBaseInfoDlg* dlg, TLabel* msg, TInfoQueries& q, const QString& sql, int key, bool mayRemove) {
  dlg->lb_Sets->Items()->Clear();
  q.Rows(sql, {key}, [&](TFields& f) {
    dlg->lb_Sets->Items()->Add(f[0]->AsString());
    return true;
  });
  // Removal is offered when the item is in at least one set and the caller permits it. This sets
  // just the look of the page; the right itself is asked for in removeFromSets.
  const bool on = dlg->lb_Sets->Items()->Count() > 0 && mayRemove;
  msg->SetEnabled(on);
  dlg->btn_DelFromSets->SetEnabled(on);
}

// Shared through a pointer to the application method that does the removal. The right is checked
// before the question, so a user without it is not asked to confirm.
void removeFromSets(TBaseInfoDlg* dlg, TLabel* msg, int facility, const char* question,
                    void (TAccCltApp::*remove)(int), int key) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(facility);
  // Whatever answer is not Yes, closing the message included, leaves the sets untouched.
  if (ShowMessageDlg(u(question), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  (a.*remove)(key);
  // Reached after the removal has returned; if it raises, the list and button stay as they were.
  // The list is emptied directly instead of being queried again.
  dlg->lb_Sets->Items()->Clear();
  msg->SetEnabled(false);
  dlg->btn_DelFromSets->SetEnabled(false);
}

}  // namespace

// ---- account ----

QStringList TAccInfoDlg::DfmResources() const { return TBaseInfoDlg::DfmResources() << infoFormText("TAccInfoDlg"); }

// Adds the general-account note to the base text when the application counts this level and digit
// count as general.
QString TAccInfoDlg::GetLevelText(int childrenDigitCount, int level) {
  QString s = TBaseInfoDlg::GetLevelText(childrenDigitCount, level);
  if (RequireAccApp().IsGeneralAcc(level, childrenDigitCount))
    s += QStringLiteral(" - ") + u(SInfoGeneralAcc);
  return s;
}

// The facility right is asked for before anything is read; the department rights have to wait for
// the head row, which supplies the flag and department. Both checks come before the labels are
// filled.
void TAccInfoDlg::FillInfo(int key) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(141);
  TInfoQueries q(a);
  const TInfoHead h = readHead(q,
                                QStringLiteral("acc_ChildrenDigitCount, acc_DashChildrenCode, acc_Code, acc_Level, acc_Name, "
                                               "acc_DeptFree, acc_Dept from _Accs where acc_Key = ?"),
                                key, SAccInfoNotFound);
  RequireAccViewRights(h.DeptFree, h.Dept);
  // Kept for btn_DelFromSetsClick, which runs long after this call.
  AccKey = key;
  const bool leaf = h.Digits == 0;
  const QString& code = h.Code;
  showHead(this, h);
  // The balance kind and source kind are left off the page of fields; names are compared without
  // regard to case.
  showAllFields(this, AllInfFrame, AccBaseDD_DM->dsd_AccBase, key, [](const QString& name) {
    return name.compare(QLatin1String("acc_BalKind"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("acc_SourceKind"), Qt::CaseInsensitive) == 0;
  });

  // One "?" serves both statement forms below: a leaf binds its integer key, a group binds the
  // pattern of its code. The choice here and in the statements must rest on the same leaf flag.
  const QVariant param = leaf ? QVariant(key) : subtreePattern(code);
  const QString accs = QStringLiteral(" from _Accs inner join ");
  const QString subtree = QStringLiteral(" where acc_Code ") + kLikeSubtree;
  // The five account places of a cost line, written as a list that can follow "? in" for a leaf or
  // "acc_Key in" for a group.
  const QString costAccs = QStringLiteral("(ct_MainAccKey, ct_TDebAccKey, ct_FDebAccKey, ct_DTCreAccKey, ct_CreAccKey)");
  // Five lines spread over two articles give the pair (5, 2). A line has one account here, so
  // joining the subtree's accounts brings it in once and a plain count of lines is enough.
  lbl_TransCount->SetCaption(countText(
      q.Counts(leaf ? QStringLiteral("Count(tr_Key) as LineCount, Count(DISTINCT tr_ArtKey) as DocCount from _Transes where tr_AccKey = ?")
                    : QStringLiteral("Count(tr_Key) as LineCount, Count(DISTINCT tr_ArtKey) as DocCount") + accs +
                          QStringLiteral("_Transes on acc_Key = tr_AccKey") + subtree,
               param),
      SInfoCountInArts));
  lbl_CostTransCount->SetCaption(countText(
      q.Counts(leaf ? QStringLiteral("Count(ct_Key) as LineCount, Count(DISTINCT ct_CostArtKey) as DocCount from _CostTranses where ? in ") + costAccs
                    : QStringLiteral("Count(ct_Key) as LineCount, Count(DISTINCT ct_CostArtKey) as DocCount") + accs +
                          QStringLiteral("_CostTranses on acc_Key in ") + costAccs + subtree,
               param),
      SUsageCountInSheets));
  lbl_CostOppCount->SetCaption(countText(
      q.Counts(leaf ? QStringLiteral("Count(cao_Key) as LineCount, Count(DISTINCT cao_CostArtKey) as DocCount from _CostArtOpps where cao_AccKey = ?")
                    : QStringLiteral("Count(cao_Key) as LineCount, Count(DISTINCT cao_CostArtKey) as DocCount") + accs +
                          QStringLiteral("_CostArtOpps on acc_Key = cao_AccKey") + subtree,
               param),
      SUsageCountInSheets));

  // Looks for the account's own key even when it is a group; the sets of accounts below it are not
  // listed.
  fillSets(this, msg_DelFromSets, q,
           QStringLiteral("DISTINCT as_Name from _AccSets inner join _AccSetLines on as_Key = asl_SetKey where asl_AccKey = ?"),
           key, a.HasAnyFullSW());

  // %1 is the rule kind. The text is used twice below, with 0 and with 1, under different
  // captions.
  const QString addDeduct = QStringLiteral(
      "distinct sadr_Code, sadr_Name from _SalesAddDeductFinPats inner join _SalesAddDeductRules on sadr_Key = "
      "sadfp_RuleKey where (sadfp_AccKey = ?) and (sadfp_Kind = %1) order by sadr_Code");
  // The order here is the order in the tree. Unlike the counts above, these statements look for
  // the account's own key, so uses of accounts below a group do not appear.
  const std::vector<TUsageGroup> groups = {
      {"نهادهاي دريافت و پرداخت",
       QStringLiteral("cfcap_Code, cfcap_Name from _CFCAccPacks where cfcap_AccKey = ? order by cfcap_Code")},
      {"حساب و تفصيليهاي اصلي الگوهاي عمليات مالي (انبار)",
       QStringLiteral("distinct mfp_Code, mfp_Name from _MatFinPatStock inner join _MatFinPats on mfp_Key = "
                      "mfpst_MatFinPatKey where mfpst_AccKey = ? order by mfp_Code")},
      {"قوانين طرف حساب الگوهاي عمليات مالي (انبار)",
       QStringLiteral("distinct mfp_Code, mfp_Name from _MatFinPatOppRules inner join _MatFinPats on mfp_Key = "
                      "mfpor_MatFinPatKey where mfpor_AccKey = ? order by mfp_Code")},
      {"قوانين طرف حسابهاي عمومي برگههاي انبار",
       QStringLiteral("iadr_Code, iadr_Name from _InvArtDescRules where iadr_AccKey = ? order by iadr_Code")},
      {"صورت مغايرتهاي ذخيره شده",
       QStringLiteral("det_Code, det_Name, Count(rc_Key), cu_Name from _Recons left outer join _Dets on rc_DetKey = det_Key "
                      "left outer join _CurrUnits on rc_CurrUnit = cu_Num where rc_AccKey = ? group by det_Code, det_Name, "
                      "cu_Name order by cu_Name, det_Code"),
       TUsageKind::Saved},
      {"صورت حسابها (در تصفيه رخدادهاي مالي)",
       QStringLiteral("det_Code, det_Name, Count(eb_Key), cu_Name from _ExtBatches left outer join _Dets on eb_DetKey = "
                      "det_Key left outer join _CurrUnits on eb_CurrUnit = cu_Num where eb_AccKey = ? group by det_Code, "
                      "det_Name, cu_Name order by cu_Name, det_Code"),
       TUsageKind::Saved},
      {"الگوهاي عمليات مالي (فروش)",
       QStringLiteral("distinct msfp_Code, msfp_Name from _MatSalesFinPatLines inner join _MatSalesFinPats on msfp_Key = "
                      "msfpl_MatSalesFinPatKey where msfpl_AccKey = ? order by msfp_Code")},
      {"حساب و تفصيليهاي اصلي قوانين مكمل بهاي برگههاي فروش",
       addDeduct.arg(0)},
      {"طرف پورسانت قوانين مكمل بهاي برگههاي فروش", addDeduct.arg(1)},
      {"قوانين طرف حساب برگههاي فروش",
       QStringLiteral("saor_Code, saor_Name from _SalesArtsOppRules where (saor_AccKey = ?) order by saor_Code")},
      {"معينکنندهها - گروه \"%s\"",
       QStringLiteral("en_Code, en_Name, eg_Code, eg_Name from _WEnums inner join _WEnumGroups on en_GroupKey = eg_Key "
                      "where (en_AccKey = ?) order by eg_Code, en_Code"),
       TUsageKind::Determinants},
      {"روشهاي تشکيل سند از اطلاعات اصلي دستمزد",
       QStringLiteral("distinct fp_Code, fp_Name from _WFinPats inner join _WFinPatLines on fp_Key = fpl_FinPatKey where "
                      "(fpl_AccKey = ?) order by fp_Code")},
      {"روشهاي تشکيل سند از رخدادهاي دستمزد",
       QStringLiteral("distinct trfp_Code, trfp_Name from _WTransFinPats inner join _WTransFinPatLines on trfp_Key = "
                      "trfpl_FinPatKey where (trfpl_AccKey = ?) order by trfp_Code")},
      {"قوانين طرف حساب برگههاي هزينه",
       QStringLiteral("cor_Code, cor_Name from _CostOppRules where (cor_AccKey = ?) order by cor_Code")},
  };
  fillOtherUsage(trv_OtherUsage, q, groups, key, "%d مورد %s - با تفصيلي - ", "%d مورد %s - بدون تفصيلي");

  // The dialog owns the frame. ShowBranch gets the code from the head row, so this has to follow
  // readHead.
  TreeFrame = Create<TSingleAccTreeFrame>(this);
  TreeFrame->SetParent(ts_Tree);
  TreeFrame->SetBounds(8, 180, 420, 90);
  TreeFrame->ShowBranch(code);
}

// Passes the account's own facility number, question and removal method; the shared steps are in
// removeFromSets.
void TAccInfoDlg::btn_DelFromSetsClick(TObject*) {
  removeFromSets(this, msg_DelFromSets, 211, SConfirmDelAccFromSets, &TAccCltApp::RemoveAccFromSets, AccKey);
}

// ---- detail ----

QStringList TDetInfoDlg::DfmResources() const { return TBaseInfoDlg::DfmResources() << infoFormText("TDetInfoDlg"); }

// Follows the account dialog's course, but a detail can stand in several numbered columns of one
// row, so the counts are built from lists of columns. The key is bound once for each column in the
// leaf form.
void TDetInfoDlg::FillInfo(int key) {
  TAccCltApp& a = RequireAccApp();
  a.RequireRight(171);
  TInfoQueries q(a);
  const TInfoHead h = readHead(q,
                                QStringLiteral("det_ChildrenDigitCount, det_DashChildrenCode, det_Code, det_Level, det_Name, "
                                               "det_DeptFree, det_Dept, det_AddressBookKey from _Dets where det_Key = ?"),
                                key, SDetInfoNotFound);
  // A department-free detail needs right 181, and one of another department needs 191. For a user
  // of department 3, a detail of department 3 asks for neither, and one of department 5 asks for
  // 191.
  if (h.DeptFree)
    a.RequireRight(181);
  else if (h.Dept != a.GetUserInf().Dept)
    a.RequireRight(191);
  DetKey = key;
  const bool leaf = h.Digits == 0;
  const QString& code = h.Code;
  showHead(this, h);
  // Fields whose names start with "ab_", in whatever case, are left off the page.
  showAllFields(this, AllInfFrame, DetBaseDD_DM->dsd_DetTree, key,
                [](const QString& name) { return name.startsWith(QLatin1String("ab_"), Qt::CaseInsensitive); });

  const QVariant param = leaf ? QVariant(key) : subtreePattern(code);
  const QString dets = QStringLiteral(" from _Dets inner join ");
  const QString subtree = QStringLiteral(" where det_Code ") + kLikeSubtree;
  // Five roles with five numbered columns give 25 places where a cost line can name the detail.
  QStringList ctDets;
  for (const char* role : {"ct_MainDet%1Key", "ct_TDebDet%1Key", "ct_FDebDet%1Key", "ct_DTCreDet%1Key", "ct_CreDet%1Key"})
    ctDets << columns(role);
  // By key a row counts once: the key against each place, one equality
  // each, so every place's index serves. Over a subtree a row naming two
  // of its details joins twice, hence the distinct counts.
  auto counts = [&](const char* table, const char* keyCol, const char* docCol, const QStringList& places) {
    const QString t = QString::fromLatin1(table), k = QString::fromLatin1(keyCol), d = QString::fromLatin1(docCol);
    // For a group, the list of places goes into the join condition and the code pattern is the
    // sole bound value.
    if (!leaf)
      return q.Counts(QStringLiteral("Count(DISTINCT %1) as LineCount, Count(DISTINCT %2) as DocCount").arg(k, d) + dets + t +
                          QStringLiteral(" on det_Key in (") + places.join(QStringLiteral(", ")) + QLatin1Char(')') + subtree,
                      param);
    // Terms and keys grow together, so the number of "?" marks equals the number of values: 5 for
    // _Transes, 25 for _CostTranses. A new condition beside them would need parentheses around the
    // "or" chain.
    QStringList terms;
    QVariantList keys;
    for (const QString& c : places) {
      terms << QStringLiteral("(%1 = ?)").arg(c);
      keys << key;
    }
    return q.Counts(QStringLiteral("Count(%1) as LineCount, Count(DISTINCT %2) as DocCount from %3 where ").arg(k, d, t) +
                        terms.join(QStringLiteral(" or ")),
                    keys);
  };
  lbl_TransCount->SetCaption(countText(counts("_Transes", "tr_Key", "tr_ArtKey", columns("tr_Det%1Key")), SInfoCountInArts));
  lbl_CostTransCount->SetCaption(countText(counts("_CostTranses", "ct_Key", "ct_CostArtKey", ctDets), SUsageCountInSheets));
  lbl_CostOppCount->SetCaption(countText(counts("_CostArtOpps", "cao_Key", "cao_CostArtKey", columns("cao_Det%1Key")), SUsageCountInSheets));
  // Selects a single count, so the first half of the pair is the result and the second is not
  // used.
  auto sheets = [&](const char* col) {
    const QString c = QString::fromLatin1(col);
    return q.Counts(leaf ? QStringLiteral("Count(ca_Key) from _CostArts where %1 = ?").arg(c)
                         : QStringLiteral("Count(DISTINCT ca_Key)") + dets + QStringLiteral("_CostArts on det_Key = ") + c + subtree,
                    param)
        .first;
  };
  // Counted separately because one sheet can name the detail as vendor and as creditor; it then
  // appears in both numbers.
  const int vendor = sheets("ca_VendorDetKey"), creditor = sheets("ca_CreDetKey");
  QStringList sheetText;
  if (vendor > 0)
    sheetText << FormatV(u(SInfoVendorSheets), vendor);
  if (creditor > 0)
    sheetText << FormatV(u(SInfoCreditorSheets), creditor);
  // With 4 vendor and 0 creditor sheets only the vendor text shows; with both, the two are joined
  // by " - "; with neither the label reads "0".
  lbl_CostArtCount->SetCaption(sheetText.isEmpty() ? QStringLiteral("0") : sheetText.join(QStringLiteral(" - ")));
  // A contract naming the detail in both columns counts once: the "in" test is true once for the
  // row, and over a subtree DISTINCT drops the second join.
  const int contracts =
      q.Counts(leaf ? QStringLiteral("Count(cc_Key) from _CostContracts where ? in (cc_VendorDetKey, cc_DetKey)")
                    : QStringLiteral("Count(DISTINCT cc_Key)") + dets +
                          QStringLiteral("_CostContracts on det_Key in (cc_VendorDetKey, cc_DetKey)") + subtree,
               param)
          .first;
  lbl_CostContractCount->SetCaption(QString::number(contracts));

  // Passes true, so the button depends on the list alone; the click still asks for the facility
  // right.
  fillSets(this, msg_DelFromSets, q,
           QStringLiteral("DISTINCT ds_Name from _DetSets inner join _DetSetLines on ds_Key = dsl_SetKey where dsl_DetKey = ?"),
           key, true);

  // "? in (x_Det1Key, ..., x_Det5Key)" of a table prefix.
  auto anySlot = [](const char* prefix) {
    // The temporary byte array lasts until the end of the full expression, and columnList copies
    // the pattern into strings before that, so the pointer stays valid long enough.
    return QStringLiteral("? in (") + columnList((QString::fromLatin1(prefix) + QStringLiteral("_Det%1Key")).toLatin1().constData()) +
           QLatin1Char(')');
  };
  // anySlot has already filled in its own column numbers, so the %1 left for arg() is the rule
  // kind. The parentheses keep the slot test apart from the "and" that follows.
  const QString addDeduct = QStringLiteral(
                                "distinct sadr_Code, sadr_Name from _SalesAddDeductFinPats inner join _SalesAddDeductRules "
                                "on sadr_Key = sadfp_RuleKey where (") +
                            anySlot("sadfp") + QStringLiteral(") and (sadfp_Kind = %1) order by sadr_Code");
  // Tables with five detail columns are searched through anySlot, those with one by plain
  // equality; both forms hold one "?", as fillOtherUsage binds a single key. Here too the detail's
  // own key is sought, without its subtree.
  const std::vector<TUsageGroup> groups = {
      {"نهادهاي دريافت و پرداخت",
       QStringLiteral("cfcap_Code, cfcap_Name from _CFCAccPacks where ") + anySlot("cfcap") + QStringLiteral(" order by cfcap_Code")},
      {"مدارك دريافت و پرداخت",
       QStringLiteral("cfcd_Kind, cfcd_Type, cfcd_Num, cfcd_Date, cfcd_Amount from _CFCDocs where cfcd_DetKey = ? order by "
                      "cfcd_Date, cfcd_Type, cfcd_Kind, cfcd_Num"),
       TUsageKind::Instruments},
      {"حساب و تفصيليهاي اصلي الگوهاي عمليات مالي (انبار)",
       QStringLiteral("distinct mfp_Code, mfp_Name from _MatFinPatStock inner join _MatFinPats on mfp_Key = "
                      "mfpst_MatFinPatKey where ") +
           anySlot("mfpst") + QStringLiteral(" order by mfp_Code")},
      {"قوانين طرف حساب الگوهاي عمليات مالي (انبار)",
       QStringLiteral("distinct mfp_Code, mfp_Name from _MatFinPatOppRules inner join _MatFinPats on mfp_Key = "
                      "mfpor_MatFinPatKey where ") +
           anySlot("mfpor") + QStringLiteral(" order by mfp_Code")},
      {"قوانين طرف حسابهاي عمومي برگههاي انبار",
       QStringLiteral("iadr_Code, iadr_Name from _InvArtDescRules where ") + anySlot("iadr") + QStringLiteral(" order by iadr_Code")},
      {"انبارها", QStringLiteral("st_Code, st_Name from _Stocks where st_DetKey = ? order by st_Code")},
      {"مراکز مصرف و تامين کالاها و خدمات",
       QStringLiteral("ic_Code, ic_Name from _InvCenters where ic_DetKey = ? order by ic_Code")},
      {"صورت مغايرتهاي ذخيره شده",
       QStringLiteral("acc_Code, acc_Name, Count(rc_Key), cu_Name from _Recons left outer join _Accs on rc_AccKey = acc_Key "
                      "left outer join _CurrUnits on rc_CurrUnit = cu_Num where rc_DetKey = ? group by acc_Code, acc_Name, "
                      "cu_Name order by cu_Name, acc_Code"),
       TUsageKind::Saved},
      {"صورت حسابها (در تصفيه رخدادهاي مالي)",
       QStringLiteral("acc_Code, acc_Name, Count(eb_Key), cu_Name from _ExtBatches left outer join _Accs on eb_AccKey = "
                      "acc_Key left outer join _CurrUnits on eb_CurrUnit = cu_Num where eb_DetKey = ? group by acc_Code, "
                      "acc_Name, cu_Name order by cu_Name, acc_Code"),
       TUsageKind::Saved},
      {"كالاها و خدمات (به عنوان تفصيلي فروش)",
       QStringLiteral("mat_Code, mat_Name from _Mats where mat_SalesDetKey = ? order by mat_Code")},
      {"الگوهاي عمليات مالي (فروش)",
       QStringLiteral("distinct msfp_Code, msfp_Name from _MatSalesFinPatLines inner join _MatSalesFinPats on msfp_Key = "
                      "msfpl_MatSalesFinPatKey where ") +
           anySlot("msfpl") + QStringLiteral(" order by msfp_Code")},
      {"قراردادها (به عنوان تفصيلي قرارداد)",
       QStringLiteral("pr_Series, pr_Num, pr_Date from _Proformas where pr_ContractDetKey = ? order by pr_Date, pr_Series, pr_Num"),
       TUsageKind::Contracts},
      {"حساب و تفصيليهاي اصلي قوانين مكمل بهاي برگههاي فروش",
       addDeduct.arg(0)},
      {"طرف پورسانت قوانين مكمل بهاي برگههاي فروش", addDeduct.arg(1)},
      {"قوانين طرف حساب برگههاي فروش",
       QStringLiteral("saor_Code, saor_Name from _SalesArtsOppRules where (") + anySlot("saor") +
           QStringLiteral(") order by saor_Code")},
      {"مراكز فروش", QStringLiteral("sc_Code, sc_Name from _SalesCenters where sc_DetKey = ? order by sc_Code")},
      {"رکوردهاي مشخصات پايه پرسنلي",
       QStringLiteral("fi_Num, fi_Surname_Name from _WFixInf where (fi_DetKey = ?) order by fi_Num")},
      {"معينکنندهها - گروه \"%s\"",
       QStringLiteral("en_Code, en_Name, eg_Code, eg_Name from _WEnums inner join _WEnumGroups on en_GroupKey = eg_Key "
                      "where (en_DetKey = ?) order by eg_Code, en_Code"),
       TUsageKind::Determinants},
      {"روشهاي تشکيل سند از اطلاعات اصلي دستمزد",
       QStringLiteral("distinct fp_Code, fp_Name from _WFinPats inner join _WFinPatLines on fp_Key = fpl_FinPatKey where (") +
           anySlot("fpl") + QStringLiteral(") order by fp_Code")},
      {"روشهاي تشکيل سند از رخدادهاي دستمزد",
       QStringLiteral("distinct trfp_Code, trfp_Name from _WTransFinPats inner join _WTransFinPatLines on trfp_Key = "
                      "trfpl_FinPatKey where (") +
           anySlot("trfpl") + QStringLiteral(") order by trfp_Code")},
      {"قوانين طرف حساب برگههاي هزينه",
       QStringLiteral("cor_Code, cor_Name from _CostOppRules where (") + anySlot("cor") + QStringLiteral(") order by cor_Code")},
  };
  // Counterparts are accounts here, where the account dialog has details, hence other texts for
  // saved rows with and without one.
  fillOtherUsage(trv_OtherUsage, q, groups, key, "%d مورد %s - با حساب - ", "%d مورد %s - بدون حساب");

  TreeFrame = Create<TSingleDetTreeFrame>(this);
  TreeFrame->SetParent(ts_Tree);
  TreeFrame->SetBounds(8, 236, 420, 40);
  // Loads the tree limited to this code's lineage and selects the detail in it.
  TreeFrame->ShowLineage(code);
}

// Same steps as for an account, with the detail's facility number, question and removal method.
void TDetInfoDlg::btn_DelFromSetsClick(TObject*) {
  removeFromSets(this, msg_DelFromSets, 213, SConfirmDelDetFromSets, &TAccCltApp::RemoveDetFromSets, DetKey);
}

// ---- opening ----

void ShowAccInfo(int key) {
  // A key of 0 or below means none was given: the picker supplies it, and if it returns false no
  // dialog opens.
  if (key <= 0) {
    QString code;
    if (!SelectAcc(0, -1, code, key))
      return;
  }
  runInfoDlg<TAccInfoDlg>(key);
}

void ShowDetInfo(int key) {
  // As for accounts, the picker fills the key, and its refusal ends the call before a dialog is
  // created.
  if (key <= 0) {
    QString code;
    if (!SelectDet(0, -1, code, key))
      return;
  }
  runInfoDlg<TDetInfoDlg>(key);
}

// Asks the active frame for its account key. Without a main form, -1 is passed on, which makes
// ShowAccInfo open the picker; so does an answer of 0 or below.
void ShowAccInfoOfActive(TParentForm* mainForm) {
  ShowAccInfo(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASK_ACC_KEY)) : -1);
}

// The detail counterpart, which asks with its own message and falls back on the detail picker in
// the same way.
void ShowDetInfoOfActive(TParentForm* mainForm) {
  ShowDetInfo(mainForm ? int(mainForm->AskActiveFrameResult(WM_ASK_DET_KEY)) : -1);
}

// Registers both dialogs under number 1 of the quick reports, one for accounts and one for
// details. Until this has run, those entries do not lead here.
void InstallInfoDlgs() {
  SetAccQuickReport(1, [](int key) { ShowAccInfo(key); });
  SetDetQuickReport(1, [](int key) { ShowDetInfo(key); });
}
