// What the designable control tests share: a right-to-left form over a
// local dataset whose fields a dataset definition describes, and answering
// fakes of the hooks the controls call.
#pragma once

#include "controls/ZfdControls.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/DB.h"
#include "platform/ui/Forms.h"
#include "platform/ui/tests/InputSim.h"

#include <gtest/gtest.h>
#include <QFile>

namespace zfdtest {

inline const QString RL = QString(QChar(0x200F)) + QChar(31);
inline const QString LR = QString(QChar(0x200E)) + QChar(31);

// The text of a file under the tests' golden/ folder (empty when missing).
inline QString Golden(const QString& name) {
  QFile f(qEnvironmentVariable("VIVUR_TEST_SRC") + "/golden/" + name);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A dataset of every kind of field a data-entry screen binds, described by
// a dataset definition.
struct Data {
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TCurrencyField* amount = ds.AddField<TCurrencyField>("Amount");
  TCurrencyField* qty = ds.AddField<TCurrencyField>("Qty");
  TWideStringField* name = ds.AddField<TWideStringField>("Name");
  TIntegerField* count = ds.AddField<TIntegerField>("Cnt");
  TFloatField* rate = ds.AddField<TFloatField>("Rate");
  TDateTimeField* date = ds.AddField<TDateTimeField>("Dt");
  TWideStringField* code = ds.AddField<TWideStringField>("Code");
  TIntegerField* kind = ds.AddField<TIntegerField>("Kind");
  TBooleanField* active = ds.AddField<TBooleanField>("Active");
  Data() {
    Def("Amount", dftCurrency, "مبلغ")->Precision = 18;
    Def("Amount")->Size = 4;
    Def("Qty", dftCurrency, "مقدار")->SetUnitRelation(urUnitBased);
    Def("Qty")->Precision = 18;
    Def("Qty")->Size = 4;
    Def("Name", dftWideString, "نام");
    Def("Cnt", dftInteger, "تعداد");
    Def("Rate", dftFloat, "نرخ");
    Def("Dt", dftDate, "تاريخ");
    Def("Code", dftCode, "كد")->CodePattern = ncpSQL;
    TDDField* k = Def("Kind", dftInteger, "نوع");
    k->SetEditStyle(desPickList);
    k->PickList()->SetText("نقد\nچك");
    k->ValueList()->SetText("1\n2");
    TDDField* a = Def("Active", dftBoolean, "فعال");
    a->BoolDisplayVals = QStringLiteral("بله;خير");
    a->SetEditStyle(desPickListOnly);
    ds.CreateDataSet();
    ds.AppendRecord({1.5, 2, "الف", 3, 1.25, 45000.0, "101", 2, true});
    ds.First();
  }
  ~Data() { def->Free(); }
  TDDField* Def(const QString& name, TDDFieldDataType type = dftString, const QString& desc = {}) {
    if (TDDField* f = def->FindField(name)) return f;
    TDDField* f = def->Fields()->Add();
    f->FieldName = name;
    f->SetDataType(type);
    f->Desc = desc;
    return f;
  }
};

// A right-to-left form with a data source and a plain edit to move to.
struct Form {
  TForm* form = Create<TForm>(nullptr);
  TDataSource* src = Create<TDataSource>(form);
  TEdit* other = Create<TEdit>(form);
  QStringList errors;
  explicit Form(TDataSet* ds = nullptr) {
    RegisterZfdControls();
    src->SetDataSet(ds);
    form->SetBiDiMode(bdRightToLeft);
    other->SetParent(form);
    other->SetBounds(10, 250, 100, 21);
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    form->SetBounds(0, 0, 500, 300);
    form->Show();
    QApplication::setActiveWindow(form);
    ProcessMessages();
  }
  ~Form() {
    SetShowExceptionHandler(nullptr);
    form->Free();
    ProcessMessages();
  }
  template <class T>
  T* Add(int left = 100, int top = 50, int width = 120, int height = 21) {
    T* c = Create<T>(form);
    c->SetParent(form);
    c->SetBounds(left, top, width, height);
    return c;
  }
};

// The hooks answer as the test says and are put back afterwards.
struct Hooks {
  QString calcPersian, calcLatin, calendarDate;
  bool calcOk = true, calendarOk = true;
  int calcCalls = 0, calendarCalls = 0;
  QString calendarStart;
  bool calendarRangeEnd = false;
  Hooks() {
    SetShowCalculatorHook([this](QString& p, QString& l, TControl*, bool) {
      ++calcCalls;
      p = calcPersian;
      l = calcLatin;
      return calcOk;
    });
    SetShowCalendarHook([this](QString& t, bool, TControl*, bool, bool rangeEnd) {
      ++calendarCalls;
      calendarStart = t;
      calendarRangeEnd = rangeEnd;
      t = calendarDate;
      return calendarOk;
    });
  }
  ~Hooks() {
    SetShowCalculatorHook(nullptr);
    SetShowCalendarHook(nullptr);
  }
};

}  // namespace zfdtest
