// The one-pass calculator of the aggregated payroll reports.
#include "payroll/reports/ui/WARCalcer.h"

#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <map>

// Turns a source dataset sorted by the levels into report rows in one pass. Execute opens the
// source, reads the level texts that are kept apart from it and hands both to Calculate, which
// binds levels, columns and report fields and then walks the rows. cur_ holds the keys and values
// of the row just read, open_ the groups still being totalled; when a key changes, closeGroup
// writes the finished groups from the deepest level upwards and adds their values to the parents.
// Groups are written from open_ alone, so the source may already stand on the next group's first
// row.
struct TWARCalcer::TReportFields {
  TField* Kind = nullptr;
  std::vector<TField*> LevelData;
  TField *Order = nullptr, *LevelNum = nullptr, *KindStr = nullptr, *Code = nullptr, *Name = nullptr,
         *CodeName = nullptr, *OName = nullptr, *PrevCode = nullptr, *PrevName = nullptr, *PrevCodeName = nullptr,
         *CodePath = nullptr, *NamePath = nullptr, *LineSum = nullptr;
};

// The conditions, context and report are kept by reference and must outlive the calculator.
// Captions are taken once here and reused for rows and paths.
TWARCalcer::TWARCalcer(const TWARLevels& levels, TWARConds& conds, bool addNamePathTitle, const TWARContext& ctx,
                       TDataSet& report)
    : conds_(conds), addNamePathTitle_(addNamePathTitle), ctx_(ctx), report_(report) {
  for (int i = 0; i < levels.Count(); ++i) {
    levels_.push_back(std::make_unique<TWARLevelBind>(*levels.Items(i), levels.ForTranses(), ctx_));
    captions_.push_back(levels_.back()->GetCaption());
  }
}

// Defined here because the unique_ptr to TReportFields needs the complete type, which only this
// file has.
TWARCalcer::~TWARCalcer() = default;

// A level out of range is ignored. The pointer is used until Calculate returns, so the caller
// keeps the texts alive.
void TWARCalcer::SetLevelTexts(int level, const TWARTextsByKey* texts) {
  if (level < 0 || level >= int(levels_.size()))
    return;
  texts_.resize(levels_.size(), nullptr);
  texts_[size_t(level)] = texts;
}

QString TWARCalcer::LevelDataFieldName(int level) { return QStringLiteral("agr_LevelData%1").arg(level); }

void TWARCalcer::bindReport() {
  f_ = std::make_unique<TReportFields>();
  f_->Kind = report_.FieldByName(QStringLiteral("agr_Kind"));
  for (size_t i = 0; i < levels_.size(); ++i)
    f_->LevelData.push_back(report_.FieldByName(LevelDataFieldName(int(i))));
  auto opt = [this](const char* name) { return report_.FindField(QLatin1String(name)); };
  f_->Order = opt("agr_Order");
  f_->LevelNum = opt("agr_LevelNum");
  f_->KindStr = opt("agr_KindStr");
  f_->Code = opt("agr_Code");
  f_->Name = opt("agr_Name");
  f_->CodeName = opt("agr_CodeName");
  f_->OName = opt("agr_OName");
  f_->PrevCode = opt("agr_PrevLvlCode");
  f_->PrevName = opt("agr_PrevLvlName");
  f_->PrevCodeName = opt("agr_PrevLvlCodeName");
  f_->CodePath = opt("agr_LvlCodePath");
  f_->NamePath = opt("agr_LvlNamePath");
  f_->LineSum = opt("agr_LineSum");
  conds_.BindTarget(report_);
}

// Key 0 means the group has no member at this level and gives the "none" text with the level's
// caption. A member with an empty name gives one space, so the result is never empty.
QString TWARCalcer::displayName(int level) const {
  const TWARLevelData& d = open_.Items[size_t(level)];
  QString s = d.Key != 0 ? d.Name : FormatV(QString::fromUtf8(SWARNoneOf), captions_[size_t(level)]);
  return s.isEmpty() ? QStringLiteral(" ") : s;
}

void TWARCalcer::setText(TField* f, const QString& text) {
  if (f)
    f->SetAsString(text);
}

// Fills the keys down to and including upTo; the total of an upper level leaves the deeper key
// fields unset.
void TWARCalcer::writeLevelData(int upTo) {
  for (int i = 0; i <= upTo; ++i)
    f_->LevelData[size_t(i)]->SetAsInteger(open_.Items[size_t(i)].Key);
}

void TWARCalcer::loadCurrent() {
  // The keys alone: a level's texts are read only where its group opens.
  const int last = int(levels_.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    TWARLevelData& d = cur_.Items[size_t(i)];
    levels_[size_t(i)]->GetValue(d.Key, d.Code, d.Name, d.OName, false);
  }
  // The row's column values go to the deepest level only; upper levels receive theirs when groups
  // close.
  conds_.Evaluate(cur_.Items[size_t(last)].Values);
}

// Writes the finished group of level a. Two deepest groups of 10 and 20 under one parent give rows
// 10 and 20, then the parent's total 30 and its cancelling -30, so a summed column still adds up
// to 30.
void TWARCalcer::closeGroup(int a) {
  const int last = int(levels_.size()) - 1;
  TWARLevelData& g = open_.Items[size_t(a)];
  // An upper level is written only once a lower group has been; closing from the deepest level up
  // sets the flag in time.
  if (a != last && !g.HasEmittedChild)
    return;
  QString prevCode, prevName;
  if (a > 0) {
    prevCode = open_.Items[size_t(a - 1)].Code;
    prevName = displayName(a - 1);
  }
  QStringList codePath, namePath;
  // The path covers the levels above this one, so it is empty at the top level. A caption X with
  // code 12 reads "X (12)" in the code path.
  for (int i = 0; i < a; ++i) {
    const QString& code = open_.Items[size_t(i)].Code;
    codePath << (code.isEmpty() ? captions_[size_t(i)]
                                : FormatV(QStringLiteral("%s (%s)"), captions_[size_t(i)], code));
    namePath << displayName(i);
  }
  const QString sep = QString::fromUtf8(SWARPathSeparator);
  const QString codePathText = codePath.join(sep), namePathText = namePath.join(sep);
  g.HasEmittedChild = false;
  if (a > 0)
    open_.Items[size_t(a - 1)].HasEmittedChild = true;

  const int kind = levels_[size_t(a)]->Level.Kind;
  const QString name = displayName(a);
  const QString codeName = g.Code.isEmpty() ? name : g.Code + QStringLiteral("  ") + name;
  const QString prevCodeName = prevCode + QStringLiteral("  ") + prevName;
  auto texts = [&] {
    setText(f_->Code, g.Code);
    setText(f_->Name, name);
    setText(f_->CodeName, codeName);
    setText(f_->OName, g.OName);
    setText(f_->PrevCode, prevCode);
    setText(f_->PrevName, prevName);
    setText(f_->PrevCodeName, prevCodeName);
    setText(f_->CodePath, codePathText);
    setText(f_->NamePath, namePathText);
  };
  auto append = [this](const std::function<void()>& fill) {
    report_.Append();
    try {
      fill();
      report_.Post();
    } catch (...) {
      // Drops the half-filled record before the exception goes on.
      report_.Cancel();
      throw;
    }
  };

  // The title comes before the first deepest group at the start or after a total. It carries that
  // group's keys, with the path of its parents as its name.
  if (a == last && open_.TitlePending) {
    open_.TitlePending = false;
    append([&] {
      writeLevelData(a);
      f_->Kind->SetAsInteger(kind | warkTitle);
      setText(f_->Name, namePathText);
      setText(f_->CodeName, namePathText);
      setText(f_->NamePath, namePathText);
      setText(f_->CodePath, codePathText);
    });
  }
  append([&] {
    writeLevelData(a);
    // The flag is ORed onto the kind, so kinds must stay below 4096: a kind of 6 gives 4102 for a
    // total and 8198 for its cancelling row.
    f_->Kind->SetAsInteger(kind | (a != last ? warkTotal : warkGroup));
    // Numbers the groups within their parent; Calculate restarts the counters below the level that
    // changed.
    ++g.RowCounter;
    if (f_->Order)
      f_->Order->SetAsInteger(g.RowCounter);
    if (f_->LevelNum)
      f_->LevelNum->SetAsInteger(a + 1);
    if (!levels_[size_t(a)]->Level.HideKindStr)
      setText(f_->KindStr, captions_[size_t(a)]);
    texts();
    const double sum = conds_.Write(g.Values, false);
    if (f_->LineSum)
      f_->LineSum->SetAsFloat(sum);
  });
  if (a != last) {
    if (addNamePathTitle_)
      open_.TitlePending = true;
    append([&] {
      writeLevelData(a);
      f_->Kind->SetAsInteger(kind | warkCancel);
      texts();
      const double sum = conds_.Write(g.Values, true);
      if (f_->LineSum)
        f_->LineSum->SetAsFloat(sum);
    });
  }
  // The top level's values are cleared too: a group's total holds its own
  // rows only, never those of the groups before it.
  if (a > 0)
    conds_.Accumulate(g.Values, open_.Items[size_t(a - 1)].Values);
  // Cleared only after the rows are written and the parent has taken the values over.
  g.Values.assign(size_t(conds_.Count()), TWARValue());
}

void TWARCalcer::Calculate(TDataSet& source, TTreeAccess* ouTree, TWaitForm* waitForm) {
  const int count = int(levels_.size());
  if (count == 0)
    return;
  bindReport();
  TWARRowCells cells(source);
  // SetLevelTexts may not have been called; missing entries become null, and those texts come from
  // the rows.
  texts_.resize(levels_.size(), nullptr);
  for (size_t i = 0; i < levels_.size(); ++i)
    levels_[i]->Bind(source, cells, ouTree, texts_[i]);
  conds_.Bind(source, cells);
  // Declared after cells, so it runs before cells is destroyed, on return and on exceptions alike,
  // and no level or column keeps a pointer to it.
  struct Unbind {
    TWARCalcer* c;
    ~Unbind() {
      for (auto& l : c->levels_)
        l->Unbind();
      c->conds_.Unbind();
    }
  } unbind{this};

  cur_ = TWARLevelPack();
  open_ = TWARLevelPack();
  open_.TitlePending = addNamePathTitle_;
  for (int i = 0; i < count; ++i) {
    TWARLevelData d;
    d.LevelNum = i;
    d.Values.assign(size_t(conds_.Count()), TWARValue());
    cur_.Items.push_back(d);
    open_.Items.push_back(d);
  }
  const int total = source.RecordCount();
  if (total == 0 && source.Eof() && source.Bof())
    return;
  if (waitForm) {
    waitForm->lbl_Mes2->SetCaption(FormatV(QString::fromUtf8(SWARCalcing), total));
    ProcessMessages();
  }
  const int last = count - 1;
  int row = 0;
  for (source.First(); !source.Eof(); source.Next()) {
    ++row;
    // Row numbers start at 1 and must match the source's current record: buffered cells are found
    // by number, the others through the record itself.
    cells.SetRow(row);
    loadCurrent();
    // The highest level whose key changed; count means the row continues the deepest group. From
    // keys (1,5) to (2,5) it becomes 0, so level 1 closes too although its own key is the same.
    // This is why the source must be sorted: a key that returned later would open a second group.
    int differs = count;
    // The first row opens a group on every level.
    if (row == 1)
      differs = 0;
    else
      for (int i = 0; i < count; ++i)
        if (cur_.Items[size_t(i)].Key != open_.Items[size_t(i)].Key) {
          differs = i;
          break;
        }
    // Deepest first, so that a parent has its last child's values before its own total is written.
    if (row > 1)
      for (int a = last; a >= differs; --a)
        closeGroup(a);
    if (differs == count) {
      conds_.Accumulate(cur_.Items[size_t(last)].Values, open_.Items[size_t(last)].Values);
    } else {
      for (int i = differs; i <= last; ++i) {
        TWARLevelData& o = open_.Items[size_t(i)];
        // The texts are read from the group's first row and kept until the group closes.
        levels_[size_t(i)]->GetValue(o.Key, o.Code, o.Name, o.OName);
        // The changed level counts on while deeper ones start again: persons A and B of the first
        // department get 1 and 2, the first person of the next department gets 1.
        if (i > differs)
          o.RowCounter = 0;
      }
      open_.Items[size_t(last)].Values = cur_.Items[size_t(last)].Values;
    }
    if (waitForm) {
      if (waitForm->Cancelled())
        Abort();
      // Cancelling is checked on every row, progress is shown on rows 1, 6, 11 and so on.
      if (row % 5 == 1) {
        waitForm->SetProgress(total, row);
        ProcessMessages();
      }
    }
  }
  // No later key change closes the last groups, so they are closed here.
  if (row > 0)
    for (int a = last; a >= 0; --a)
      closeGroup(a);
}

void TWARCalcer::Execute(TWARSourceParams& params, TClientDataSet& report, TWaitForm* waitForm) {
  TAccCltApp* app = AccCltApp();
  if (!app)
    throw Exception(QStringLiteral("Sys Error: no application in TWARCalcer.Execute!"));
  if (report.Active())
    report.EmptyDataSet();
  report.ReadOnly = false;
  report.SetLogChanges(false);
  report.DisableControls();
  // Set up before the steps that can fail, so the controls and the read-only state are restored on
  // exceptions too.
  Finally restore{[&report] {
    report.EnableControls();
    report.ReadOnly = true;
    if (report.Active())
      report.First();
  }};

  std::unique_ptr<TWOUAccess> tree;
  if (params.NeedsOUTree()) {
    tree = std::make_unique<TWOUAccess>(app->ReqCDS());
    tree->ReadInf();
  }
  // Declared before source, so that the manager outlives the dataset built on its definition.
  std::unique_ptr<TWDDMngr> mngr = params.MakeSourceMngr();
  auto source = std::make_unique<TDynamicCDS>();
  source->SetDataDef(mngr->DataDef());
  source->ProviderName = QString::fromLatin1(TheDSPName);
  source->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  source->Host = app;
  source->PacketRecords = -1;
  auto* def = dynamic_cast<TWDataSetDef*>(source->GetDataSetDef(nullptr));
  if (!def)
    throw Exception(QStringLiteral("Sys Error: no payroll source definition in TWARCalcer.Execute!"));
  if (params.ReportPrgKey > 0)
    mngr->BindReportProgram(params.ReportPrgKey, def);
  params.ApplyToSourceDef(*def);
  source->OpenOrCreate();
  if (params.ReportPrgKey > 0 && source->RecordCount() > 0)
    TWRepPrgRunner::RunOnData(&TWRepPrgRunner::New<TWMMRepPrgRunner>, waitForm, params.StMonth, params.ReportPrgKey,
                              mngr.get(), source.get());
  TWARCalcer c(*params.Levels, *params.Conds, params.AddNamePathTitle, params.Context, report);
  // The texts of levels whose source rows carry the keys alone, one read
  // of each level kind's table.
  std::map<int, TWARTextsByKey> texts;
  for (int i = 0; i < params.Levels->Count(); ++i) {
    if (!params.LeavesOutTexts(i))
      continue;
    const int kind = params.Levels->Items(i)->Kind;
    // Two levels of one kind share one read. A std::map does not move its nodes, so pointers
    // handed out earlier stay valid as kinds are added.
    auto [it, added] = texts.try_emplace(kind);
    if (added)
      RunFreeQuery(*app->ReqCDS(), TWARTextsByKey::TableSelect(kind), {},
                   [&t = it->second](TOrvaCDS& ds) { t.Read(ds); });
    c.SetLevelTexts(i, &it->second);
  }
  c.Calculate(*source, tree.get(), waitForm);
  source->Close();
}
