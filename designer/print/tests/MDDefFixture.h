// The column-set dialog over served `_PrnTemplate` and `_PrnMetaData` rows
// on both backends, in process and through vivur-server.
#pragma once
#include "client/OrvaUtils.h"
#include "designer/print/tests/ZpdDefFixture.h"
#include "designer/print/ui/MDDefDlg.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ShowException.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdMetaData.h"
#include "server/DefinitionProviders.h"
#include "server/SessionRequests.h"

class TTestMDDefDlg : public TMDDefDlg {
 public:
  using TMDDefDlg::TMDDefDlg;
  QString Shown, Edited;
  int Previewed = 0;
  std::function<void(TPrnTemplate*)> OnPreview;
  // The import's template chooser: its answer (0 cancels) and what it was
  // shown.
  int ChosenTemplate = 0;
  QString ChooserShown;

 protected:
  void ShowColumnSetText(const QString& text) override { Shown = text; }
  void EditContent(int templateNum, const QString& name, const QString& dfm) override {
    Edited = QStringLiteral("%1|%2|%3").arg(templateNum).arg(name, dfm);
  }
  void ShowPreview(TPrnTemplate* tmpl) override {
    ++Previewed;
    if (OnPreview) OnPreview(tmpl);
  }
  bool SelectTemplate(const QString& name, const QString& templateName, int& templateNum) override {
    ChooserShown = name + QLatin1Char('|') + templateName;
    templateNum = ChosenTemplate;
    return ChosenTemplate > 0;
  }
};

inline TPrnTemplate* NewListTemplate(TComponent* owner, TDataDef* dd) { return Create<TSimpleTemplate>(owner, dd); }

// A column set of one column over the list template's rows, whose header
// cell prints `text`.
inline QString ColumnSetText(TDataDef* dd, const QString& text) {
  auto* over = Create<TSimpleTemplate>(nullptr, dd);
  auto* model = Create<TZpdMetaData>(nullptr, true);
  model->AppendColumn();
  model->AddRowForBand(over->DetailBand, btSubDet);
  model->AddRowForBand(over->HdrBand, btHdr)->Cell(0)->SetFixCap(text);
  const QString dfm = ComponentToDfmText(model, nullptr);
  model->Free();
  over->Free();
  return dfm;
}

// The errors a dialog's handlers show while it lives.
struct TShownErrors {
  QStringList Texts;
  TShownErrors() { SetShowExceptionHandler([this](const Exception& e) { Texts << e.message(); }); }
  ~TShownErrors() { SetShowExceptionHandler(nullptr); }
};

class MDDefDialog : public ZpdDefDialog {
 protected:
  void TearDown() override {
    if (md) md->Free();
    md = nullptr;
    ZpdDefDialog::TearDown();
  }
  int insertSet(const char* name, int templateNum, int orvaId, int order, const QString& dfm = QString(),
                int kind = Kind) {
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_TemplateNum, pmd_OrvaId, "
                                 "pmd_Order, pmd_Dfm) values (?, ?, ?, ?, ?, ?)"),
                  {DbValue(u8(name)), DbValue(kind), DbValue(templateNum), orvaId < 0 ? DbValue() : DbValue(orvaId),
                   DbValue(order), dfm.isEmpty() ? DbValue() : DbValue(dfm)});
    return scalar(QStringLiteral("select max(pmd_Num) from _PrnMetaData"));
  }
  // The templates of seed(), and three column sets: first (maker 30) on
  // the maker template, second and third on "mine".
  void seedSets() {
    seed();
    first = insertSet("first", maker, 30, 1, QStringLiteral("F-DFM"));
    second = insertSet("second", mine, -1, 2);
    third = insertSet("third", mine, -1, 3);
  }
  void openSets(int kind = Kind) {
    md = Create<TTestMDDefDlg>(nullptr, TPrnTemplateFactory(NewListTemplate), app->SingleZpdCDS(), kind,
                               app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()));
    md->KeysHeld = [this] { return keys; };
  }
  void current(int num) { ASSERT_TRUE(md->MDDefCDS->Locate(QStringLiteral("pmd_Num"), num)) << num; }
  // The kind's column sets as a fresh read shows them: names in order.
  QString storedSets(int kind = Kind) {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select pmd_Desc from _PrnMetaData where pmd_Kind = ? order by pmd_Order"),
                           {DbValue(kind)});
    while (cur->next()) out << cur->value(0).toString();
    return out.join(QLatin1Char(','));
  }
  QString listedSets() {
    QStringList out;
    const int at = md->MDDefCDS->RecNo();
    for (md->MDDefCDS->First(); !md->MDDefCDS->Eof(); md->MDDefCDS->Next())
      out << md->MDDefCDS->FieldByName(QStringLiteral("pmd_Desc"))->AsString();
    if (at > 0) md->MDDefCDS->SetRecNo(at);
    return out.join(QLatin1Char(','));
  }
  std::vector<bool> setButtons() const {
    std::vector<bool> out;
    for (TToolButton* b : {md->btn_Add, md->btn_Modify, md->btn_ModifyContent, md->btn_Delete, md->btn_Copy,
                           md->btn_Preview, md->btn_SaveXML, md->btn_LoadXML, md->btn_Exit})
      out.push_back(b->Enabled());
    return out;
  }
  // Every facility but the ones named, for the user and the server.
  void withoutFacilities(std::initializer_list<int> facilities) {
    TExtSet set(FacilitySetCount);
    set.Fill();
    for (int f : facilities) set.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(set.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  TTestMDDefDlg* md = nullptr;
  int first = 0, second = 0, third = 0;
};
