/*
 * Counts the records of an accounting XML file by kind and shows the counts in a preview dialog. A
 * fixed table gives each kind a caption and the element paths that belong to it. On first use the
 * table is turned into two lookup maps, so the document is walked once however many kinds there
 * are. The walk adds to one counter per table row, and rows with a count above zero become
 * "caption=count" lines in the dialog's list. ShowAccXMLPreview makes the dialog, loads the file
 * and shows it only if the loading succeeds.
 */
#include "fileio/ui/AccXMLPreviewDlg.h"

#include "platform/ui/Strings.h"
#include "platform/ui/ValEdit.h"
#include "platform/xml/DOMDocument.h"

#include <QHash>

VIVUR_DEFINE_CLASS(TAccXMLPreviewDlg, TBaseXMLPreviewDlg, nullptr, [](TClassBuilder<TAccXMLPreviewDlg>&) {})

namespace {

// One line of the summary. The caption is UTF-8 and the paths are read as Latin-1. A caption must
// not contain "=", as that sign parts it from the count in the list.
struct KindRow {
  const char* Caption;
  std::vector<const char*> Paths;  // "//name" anywhere, else a path below the root
};

// The kinds in the order of the summary.
const std::vector<KindRow>& kindRows() {
  // The position in this table is the row number used by the index and the counters, and it sets
  // the order shown. Several paths in a row add up to one count. Names are compared whole: an
  // "_AccL" element isn't counted by "//_Acc".
  static const std::vector<KindRow> rows = {
    {"اسناد", {"//_Art", "_ArtF"}},
    {"سطرهاي اسناد", {"//_Trans"}},
    {"سطرهاي جنبي برگههاي فروش", {"//_SalesAuxTrans"}},
    {"رخدادهاي وارده", {"_FTrans", "_InvTrans", "_GOTrans", "_FInvPreTrans", "_FSrvPreTrans", "_FSrvTrans", "_FAuxLine", "_FMainLine", "_FADLine", "_FPctgLine", "_FFinLine", "_FInvQrtTrans"}},
    {"حسابهاي عملياتي", {"_AccLs/_AccL"}},
    {"حسابهاي غيرعملياتي", {"//_Acc"}},
    {"تفصيليهاي عملياتي", {"_DetLs/_DetL"}},
    {"تفصيليهاي غيرعملياتي", {"//_Det"}},
    {"بخشها (شعبهها)", {"_Depts/_Dept"}},
    {"واحدهاي مقدار", {"_Units/_Unit"}},
    {"واحدهاي پول", {"_Currs/_Curr"}},
    {"سطرهاي صورتحساب", {"_XTrans"}},
    {"مجموعههاي حساب", {"_AccSets/_AccSet"}},
    {"مجموعههاي تفصيلي", {"_DetSets/_DetSet"}},
    {"رسيدها", {"//_Rct"}},
    {"مراكز عمليات مالي", {"_OpCenters/_OpCenter"}},
    {"نهادهاي دريافت و پرداخت", {"_CFCAPs/_CFCAP"}},
    {"دسته چكها", {"_CFCCBs/_CFCCB"}},
    {"مدارك دريافت و پرداخت", {"_CFCDocs/_CFCDoc"}},
    {"انواع رسيد", {"_RctCats/_RctCat"}},
    {"كالاهاي عملياتي", {"_MatLs/_MatL"}},
    {"كالاهاي غيرعملياتي", {"//_Mat"}},
    {"مراكز عملياتي", {"_InvCenterLs/_InvCenterL"}},
    {"مراكز غيرعملياتي", {"//_InvCenter"}},
    {"انبارها", {"_Stocks/_Stock"}},
    {"انواع برگههاي انبار", {"_InvArtKinds/_InvArtKind"}},
    {"انواع برگههاي درخواست", {"_InvPreArtKinds/_InvPreArtKind"}},
    {"الگوهاي عمليات مالي كالاها", {"_MatFinPats/_MatFinPat"}},
    {"قوانين طرف حسابهاي عمومي", {"_InvArtDescRules/_InvArtDescRule"}},
    {"قوانين شرح رخدادهاي انبار", {"_InvTransDescRules/_InvTransDescRule"}},
    {"بچهاي كالا", {"_Batches/_Batch"}},
    {"برگههاي درخواست کالا", {"//_InvPreArt"}},
    {"رخدادهاي درخواست کالا", {"//_InvPreTrans"}},
    {"برگههاي رسيد موقت", {"//_InvQrtArt"}},
    {"رخدادهاي رسيد موقت", {"//_InvQrtTrans"}},
    {"مجموعههاي كالا", {"_MatSets/_MatSet"}},
    {"موجوديهاي كالا", {"//_MatInh"}},
    {"محلهاي جغرافيايي عملياتي", {"_GeoLocLs/_GeoLocL"}},
    {"محلهاي جغرافيايي غيرعملياتي", {"//_GeoLoc"}},
    {"انواع فروش", {"_SalesKinds/_SalesKind"}},
    {"مراکز فروش", {"_SalesCenters/_SalesCenter"}},
    {"شرايط تحويل", {"_DeliveryConds/_DeliveryCond"}},
    {"روشهاي پرداخت", {"_PaymentMethods/_PaymentMethod"}},
    {"گروههاي محاسباتي فروش", {"_SalesCGs/_SalesCG"}},
    {"گروه-گزينههاي کالاهاي مرکب", {"_ComboOptions/_ComboOption"}},
    {"کالاهاي مرکب", {"_ComboMats/_ComboMat"}},
    {"سطرهاي دفتر تلفن و نشاني", {"_AddrBook/_ABRec"}},
    {"الگوهاي عمليات مالي فروش کالاها و خدمات", {"_MatSalesFinPats/_MatSalesFinPat"}},
    {"قوانين مکمل بهاي برگههاي فروش", {"_SADRs/_SADR"}},
    {"گروههاي همپوشان", {"_SOGs/_SOG"}},
    {"برگههاي انجام خدمات", {"//_SrvArt"}},
    {"رخدادهاي انجام خدمات", {"//_SrvTrans"}},
    {"برگههاي درخواست خدمات", {"//_SrvPreArt"}},
    {"رخدادهاي درخواست خدمات", {"//_SrvPreTrans"}},
    {"پيشفاکتورها و قراردادها", {"//_Proforma"}},
    {"قراردادهاي الحاقي", {"//_AdjProforma"}},
    {"سطرهاي اصلي پيشفاکتورها و قراردادها", {"//_MainTrans"}},
    {"سطرهاي جنبي پيشفاکتورها و قراردادها", {"//_AuxTrans"}},
    {"سطرهاي کسور و اضافات پيشفاکتورها و قراردادها", {"//_ADTrans"}},
    {"سطرهاي تعديل قراردادهاي الحاقي", {"//_AdjTrans"}},
    {"تعرفهها", {"_Tariffs/_Tariff"}},
    {"قوانين تغيير تعرفه", {"_TCRs/_TCR"}},
    {"قوانين مکمل کالاها و خدمات برگههاي فروش", {"_SCRs/_SCR"}},
    {"قوانين طرف حساب برگههاي فروش", {"_SAORs/_SAOR"}},
    {"قوانين شرح رخدادهاي فروش", {"_STDRs/_STDR"}},
    {"حسابهاي موثر در اعتبار مشتري", {"_SCreAccs/_SCreAcc"}},
    {"روشهاي صدور اطلاعات فروش به فايل Access", {"_SalesExpDefs/_SalesExpDef"}},
    {"گروههاي معينکننده", {"_WEnumGroups/_WEnumGroup"}},
    {"اعضاي معينکننده", {"_WEnums/_WEnum"}},
    {"انواع رخداد دستمزد", {"_WTransKinds/_WTransKind"}},
    {"تعريف فيلدهاي مشخصات پايه پرسنلي", {"_WFixDefs/_WFixDef"}},
    {"تعريف فيلدهاي اطلاعات متغير ماهانه", {"_WWRDefs/_WWRDef"}},
    {"تعريف فيلدهاي اصلي حقوق", {"_WMainDefs/_WMainDef"}},
    {"تعريف فيلدهاي رخدادهاي دستمزد", {"_WTransDefs/_WTransDef"}},
    {"روشهاي محاسبه حقوق", {"_Wage/_WSysPrgs/_WSysPrg"}},
    {"پردازههاي اضافي", {"_Wage/_WProcessDefs/_WProcessDef"}},
    {"ساير برنامهها", {"_WOtherPrgs/_WOtherPrg"}},
    {"تعريف فرمهاي نمايش", {"_Wage/_WFormDefs/_WFormDef"}},
    {"تعريف فرمهاي چاپي", {"_Wage/_WPrnTmpls/_WPrnTmpl"}},
    {"تعريف مجموعه ستونهاي چاپي", {"_Wage/_WPrnMDs/_WPrnMD"}},
    {"واحدهاي سازماني عملياتي", {"_WOULs/_WOUL"}},
    {"واحدهاي سازماني غيرعملياتي", {"//_WOU"}},
    {"مشخصات پايه پرسنلي و اطلاعات متغير ماهانه", {"_Wage/_WFixWRInfs/_WFixWRInf"}},
    {"تصاوير پرسنل", {"_Wage/_WFixImages/_WFixImage"}},
    {"رخدادهاي دستمزد", {"_Wage/_WTransInfs/_WTransInf"}},
    {"سوابق محاسبه و ثبت حقوق", {"_WMainLogs/_WMainLog"}},
    {"اطلاعات اصلي حقوق", {"_Wage/_WMainInfs/_WMainInf"}},
    {"رکوردهاي کاربرگ معوقه", {"_Wage/_WBPWRInfs/_WBPWRInf"}},
    {"سوابق اجراي معوقه", {"_WBPLogs/_WBPLog"}},
    {"رکوردهاي تفاوت ناشي از معوقه", {"_Wage/_WBPInfs/_WBPInf"}},
    {"روشهاي صدور اطلاعات به فايل DBF", {"_Wage/_WDBFExpDefs/_WDBFExpDef"}},
    {"روشهاي صدور اطلاعات به فايل Text", {"_Wage/_WTxtExpDefs/_WTxtExpDef"}},
    {"روشهاي تشکيل سند از اطلاعات اصلي دستمزد", {"_Wage/_WFinPats/_WFinPat"}},
    {"روشهاي تشکيل سند از رخدادهاي دستمزد", {"_Wage/_WTransFinPats/_WTransFinPat"}},
    {"انواع هزينه", {"_CostKinds/_CostKind"}},
    {"برگههاي هزينه", {"//_CostArt"}},
    {"طرف حسابهاي برگههاي هزينه", {"//_CostOpp"}},
    {"رخدادهاي هزينه", {"//_CostTrans"}},
    {"قوانين طرف حساب برگههاي هزينه", {"_CostOppRules/_CostOppRule"}},
    {"قراردادهاي خريد (يا هزينه)", {"_CostContracts/_CostContract"}},
    {"الگوهاي عمليات حساب", {"_AGPs/_AGP"}},
  };
  return rows;
}

// Where each path of the table counts: an element of a name anywhere, or
// an element whose names from below the root down make the path. Built
// once; the walk then looks every element up in the two maps.
struct Index {
  // Keyed by the bare name without the "//". The value is a list of row numbers, so one name may
  // count in several rows.
  QHash<QString, std::vector<int>> anywhere;
  // Keyed by the full path without the root's name, for example "_AccLs/_AccL".
  QHash<QString, std::vector<int>> below;
  // Comes to 3 with this table, from paths such as "_Wage/_WSysPrgs/_WSysPrg". The walk keeps no
  // names below that level.
  int depth = 0;  // the deepest path below the root
};

const Index& index() {
  // A local static filled by a lambda: it is built at the first call, and later calls get the same
  // maps. The table is constant, so they never go stale.
  static const Index idx = [] {
    Index i;
    const auto& rows = kindRows();
    for (int r = 0; r < int(rows.size()); ++r)
      for (const char* p : rows[size_t(r)].Paths) {
        const QString path = QString::fromLatin1(p);
        if (path.startsWith(QLatin1String("//"))) {
          i.anywhere[path.mid(2)].push_back(r);
        } else {
          i.below[path].push_back(r);
          // One more level than there are slashes: a path without any lies directly below the root
          // and has depth 1.
          i.depth = std::max(i.depth, int(path.count(QLatin1Char('/'))) + 1);
        }
      }
    return i;
  }();
  return idx;
}

}  // namespace

// Returns caption and count in table order, leaving out kinds that don't occur. A null root, or
// one that isn't an element, gives an empty list. The walk goes by child, sibling and parent links
// instead of recursion, so deep nesting doesn't use up the call stack.
std::vector<std::pair<QString, int>> CountXMLContents(const TDOMNode& root) {
  std::vector<std::pair<QString, int>> out;
  if (!root || root.nodeType() != TDOMNodeType::Element)
    return out;
  const Index& idx = index();
  const auto& rows = kindRows();
  std::vector<int> counts(rows.size(), 0);
  // Raises the counter of each row listed under the key; a name the table doesn't know changes
  // nothing.
  auto add = [&](const QHash<QString, std::vector<int>>& map, const QString& key) {
    const auto it = map.constFind(key);
    if (it != map.constEnd())
      for (int r : *it)
        ++counts[size_t(r)];
  };
  // The walk starts at the root's first child, so the root is counted here. It is looked up by
  // name only, because the other paths begin below it.
  add(idx.anywhere, root.nodeName());
  // Depth-first over the elements below the root, keeping the path of
  // names as deep as a path of the table reaches.
  QStringList path;
  // The number of elements below the root that are still open. At the top of the loop it doesn't
  // include the current node yet.
  int depth = 0;
  TDOMNode node = root.firstChild();
  while (node && !(node == root)) {
    bool descend = false;
    if (node.nodeType() == TDOMNodeType::Element) {
      const QString name = node.nodeName();
      add(idx.anywhere, name);
      // Raised for each element, also below the deepest path of the table, so that the steps down
      // again on the way up match.
      ++depth;
      if (depth <= idx.depth) {
        // Drops the names left from the branch before. After "_AccLs/_AccL" a sibling at depth 2
        // cuts the list back to "_AccLs" and then adds its own name. The ancestors are already in
        // it, since each was added on the way down.
        path.resize(depth - 1);
        path << name;
        add(idx.below, path.join(QLatin1Char('/')));
      }
      descend = true;
    }
    // Only elements are entered. Text, comments and other nodes are passed over and leave the
    // depth alone.
    TDOMNode next = descend ? node.firstChild() : TDOMNode();
    if (next) {
      node = next;
      continue;
    }
    // An element without children is closed at once, which takes back the step made above.
    if (descend)
      --depth;
    // Up until a node with a following sibling.
    while (node && !(node == root)) {
      // A sibling is on the same level, so the depth is already right for it.
      TDOMNode sibling = node.nextSibling();
      if (sibling) {
        node = sibling;
        break;
      }
      node = node.parentNode();
      // Reaching a parent means its children are done, so that element is closed. The root was
      // never counted in the depth and is left out. For root/_AccLs/_AccL with a text inside, the
      // depth goes 2, 1, 0 on the way up and the walk ends at the root.
      if (node && !(node == root))
        --depth;
    }
  }
  for (size_t r = 0; r < rows.size(); ++r)
    if (counts[r] > 0)
      out.emplace_back(QString::fromUtf8(rows[r].Caption), counts[r]);
  return out;
}

// A document without any known kind adds no lines. The grid is refreshed once, after the last line
// is in.
void TAccXMLPreviewDlg::FillPreview(TDOMDocument& document) {
  for (const auto& [caption, count] : CountXMLContents(document.documentElement()))
    ValueList->Strings()->Add(caption + QLatin1Char('=') + QString::number(count));
  ValueList->RefreshGrid();
}

// The dialog is made without an owner, so it is freed here, whether or not it was shown. ShowModal
// returns only after the user closes it, so the call waits until then.
void ShowAccXMLPreview(const QString& fileName) {
  auto* dlg = Create<TAccXMLPreviewDlg>(nullptr);
  if (dlg->LoadFile(fileName))
    dlg->ShowModal();
  dlg->Free();
}
