// Rebuilding the tag fields after a login: 150 definition modules of 20
// dataset definitions of 50 fields each (two of them tag fields), against a
// bare walk over the same fields that reads each field's name. Goal: the
// rebuild takes at most three times the bare walk.
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/ui/Strings.h"

#include <QApplication>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  // Together 150 x 20 x 50 = 150,000 fields, of which 6,000 are tag fields.
  const int moduleCount = 150, defsPerModule = 20, fieldsPerDef = 50;
  std::vector<std::unique_ptr<TComponent>> modules;
  for (int m = 0; m < moduleCount; ++m) {
    modules.push_back(std::make_unique<TComponent>(nullptr));
    modules.back()->SetName(QStringLiteral("DD_DM%1").arg(m));
    for (int d = 0; d < defsPerModule; ++d) {
      // The module is the owner, which is how the walk below finds the definitions again through
      // Components.
      TDataSetDef* def = Create<TDataSetDef>(modules.back().get());
      def->SetName(QStringLiteral("dsd_%1").arg(d));
      for (int f = 0; f < fieldsPerDef; ++f) {
        TDDField* field = def->Fields()->Add();
        if (f == 0 || f == 1) {
          // With d from 0 to 19 the first name cycles through tr_Tag1 to tr_Tag15 and starts again
          // at d = 15, while the second runs from acc_TagPL1 to acc_TagPL20.
          field->FieldName = f == 0 ? QStringLiteral("tr_Tag%1").arg(d % 15 + 1) : QStringLiteral("acc_TagPL%1").arg(d + 1);
          field->Tag = TagFieldMark;
          field->SQLExpr = QStringLiteral("NULL");
          field->ReadOnly = true;
        } else {
          field->FieldName = QStringLiteral("fld_%1").arg(f);
        }
      }
    }
  }
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  // The callback holds a reference to the vector and hands out bare pointers. The vector keeps
  // ownership, so it must outlive the application, which is freed at the end of main.
  app->DefinitionModules = [&modules] {
    std::vector<TComponent*> list;
    for (auto& m : modules)
      list.push_back(m.get());
    return list;
  };
  for (int t = 1; t <= 30; ++t)
    for (TATTags* list : {app->TagsDef()->TransTags(), app->TagsDef()->AccTags()}) {
      // The transaction list is filled only up to tag 15, the account list up to 30.
      if (list == app->TagsDef()->TransTags() && t > 15)
        continue;
      TATTag* tag = list->GetTag(t);
      tag->Enabled = true;
      tag->IncludeNum = true;
      tag->Desc = QStringLiteral("tag %1").arg(t);
      // Gives 0, 1 and 2 in turn, so the tags do not all carry the same parallel number.
      tag->ParallelTagNum = t % 3;
      tag->PickList()->SetStrings({QStringLiteral("a"), QStringLiteral("b")});
      tag->ValueList()->SetStrings({QStringLiteral("1"), QStringLiteral("2")});
    }

  const int rounds = 20;
  // Collects the name lengths so the walk has a result that is used; the exit code tests it.
  long names = 0;
  auto bareWalk = [&] {
    for (auto& m : modules)
      for (int c = 0; c < m->ComponentCount(); ++c)
        if (auto* def = dynamic_cast<TDataSetDef*>(m->Components(c)))
          for (int i = 0; i < def->Fields()->Count(); ++i)
            names += static_cast<TDDField*>(def->Fields()->Items(i))->FieldName.size();
  };
  app->RebuildTagFields();  // the first rebuild notes the designed expressions
  // Returns the mean time of one round in milliseconds: seconds times 1000, divided by the 20
  // rounds.
  auto time = [&](const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
      f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000 / rounds;
  };
  const double bare = time(bareWalk);
  const double rebuild = time([&] { app->RebuildTagFields(); });
  std::printf("tag fields over %d modules x %d definitions x %d fields: rebuild %.2f ms, bare walk %.2f ms, "
              "ratio %.2f (goal <= 3)\n",
              moduleCount, defsPerModule, fieldsPerDef, rebuild, bare, rebuild / bare);
  app->Free();
  return names > 0 ? 0 : 1;
}
