// The content label and the data text: composing caption and value, the
// emptiness rules and the bound label hidden for an empty value.
#include "controls/ZfdLabel.h"

#include "controls/OrvaFormatter.h"

#include "ZfdFixture.h"

using namespace zfdtest;

TEST(ZfdLabel, ContentAndEmptiness) {
  Form f;
  auto* dd = Create<TDataDef>(f.form);
  TVirtualField* vf = dd->VirtualFields()->AddVirtualField("مانده", 7, ducFree, dftInteger, 0, false, true);
  QVariant value = 0;
  dd->OnGetVirtualData = [&](TVirtualField*, QVariant& v) { v = value; };
  auto* l = f.Add<TZfdLabel>();
  l->SetFixCap("مانده: ");
  l->SetContentId(7);
  l->Format().DigitShape = dsLatin;
  l->BoundLabel()->SetExists(true);
  l->SetHideBoundLabelIfEmpty(true);
  struct Case {
    QVariant value;
    TOrvAppCtrl mode;
    QString caption;
    bool labelShown;
  };
  const Case cases[] = {
      {0, nacAlwaysShow, "مانده: " + LR.left(1) + "0", false},
      {0, nacHideIfEmpty, "", false},
      {0, nacHideContentIfEmpty, "مانده: ", false},
      {12, nacHideIfEmpty, "مانده: " + LR.left(1) + "12", true},
      {QVariant(), nacAlwaysShow, "مانده: ", false},
  };
  l->SetVirtualField(dd, vf);
  for (const Case& c : cases) {
    value = c.value;
    l->SetOrvAppCtrl(c.mode);
    EXPECT_QEQ(l->Caption(), c.caption) << c.mode;
    EXPECT_EQ(l->BoundLabel()->Visible(), c.labelShown) << c.mode;
  }
  // The idle-time update keeps a changing content current.
  value = 99;
  l->UpdateOnIdle();
  EXPECT_TRUE(l->Caption().endsWith("99"));
  // At design time: "<" content name ">", and the bound label follows a rename.
  l->SetDesigning(true);
  l->SetContentName("مانده حساب");
  EXPECT_QEQ(l->BoundLabel()->Caption(), "مانده حساب");
  EXPECT_QEQ(l->Caption(), "مانده: <مانده حساب>");
  l->BoundLabel()->SetCaption("عنوان كاربر");
  l->SetContentName("ديگر");
  EXPECT_QEQ(l->BoundLabel()->Caption(), "عنوان كاربر");
}

TEST(ZfdDBText, EmptinessByDataType) {
  Data d;
  Form f(&d.ds);
  auto bound = [&](const QString& field) {
    auto* t = f.Add<TZfdDBText>();
    t->SetDefFieldDef(d.def->FindField(field));
    t->BindData(f.src, field);
    t->Format().DigitShape = dsLatin;
    t->BoundLabel()->SetExists(true);
    t->SetHideBoundLabelIfEmpty(true);
    t->SetFixCap("ت: ");
    return t;
  };
  TZfdDBText* active = bound("Active");
  TZfdDBText* date = bound("Dt");
  d.ds.Edit();
  d.active->SetAsBoolean(false);
  d.date->Clear();
  for (TOrvAppCtrl mode : {nacHideContentIfEmpty, nacHideIfEmpty}) {
    active->SetOrvAppCtrl(mode);
    date->SetOrvAppCtrl(mode);
    EXPECT_QEQ(active->Caption(), "ت: False");  // a boolean is never empty
    EXPECT_QEQ(date->Caption(), mode == nacHideIfEmpty ? "" : "ت: ");
    EXPECT_FALSE(date->BoundLabel()->Visible());
    EXPECT_TRUE(active->BoundLabel()->Visible());
  }
  // The caption follows every change of the field.
  d.date->SetAsDateTime(SolarToDateTime(EncodeSolarDate(1403, 1, 2)));
  EXPECT_QEQ(date->Caption(), "ت: " + RL + "1403/01/02");
  // The caption keeps the formatter's hidden mark; what is drawn leaves it out.
  EXPECT_TRUE(date->Caption().contains(DirMarkTail));
  EXPECT_QEQ(date->text(), "ت: " + QString(RLMChar) + "1403/01/02");
  EXPECT_TRUE(date->BoundLabel()->Visible());
  d.ds.Cancel();
  date->SetDesigning(true);
  date->SetAggOp(aoSum);
  date->SetFieldDesc("تاريخ");
  QString agg;
  AggOpCaption(aoSum, agg);
  EXPECT_QEQ(date->Caption(), "ت: <" + agg + "تاريخ>");
}
