/*
 * Runs long commands over tree nodes or dataset rows under one stoppable progress window, whose
 * stop button surfaces as Abort. RunNodeLoop applies the caller's action to the nodes one by one;
 * TidyBulkNodes is called after it and reads the marks the action left on them to update the tree.
 * RunNameReplace passes replaceInRow to WalkReplaceScope as the step: the walker moves the
 * dataset's cursor, the step judges and edits the current row, and the counts it gathers choose
 * the closing message.
 */
#include "ui/framework/TreeBulkCmds.h"

#include "client/ui/MessageDlg.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/WaitForm.h"

namespace {

// The stoppable progress of a loop; freed with the loop.
struct TLoopProgress {
  TWaitForm* form;
  explicit TLoopProgress(const QString& caption) : form(ShowStoppableProgressForm(nullptr)) {
    form->lbl_Mes1->SetCaption(caption);
  }
  ~TLoopProgress() { form->Free(); }
  TLoopProgress(const TLoopProgress&) = delete;
  TLoopProgress& operator=(const TLoopProgress&) = delete;
  // Shows done out of total; a confirmed stop ends the loop silently.
  void Step(int total, int done) {
    // Pending messages are handled first because a click on the stop button reaches the form that
    // way; the flag is read right after.
    ProcessMessages();
    if (form->Cancelled())
      Abort();
    form->SetProgress(total, done);
  }
  // A question asked with the window hidden.
  int Ask(const QString& text, int buttons) {
    form->Hide();
    const int answer = ShowMessageDlg(text, mtConfirmation, buttons);
    form->Show();
    return answer;
  }
};

}  // namespace

std::vector<TItemNode*> SelectedTreeNodes(TBaseTreeFrame* tree) {
  std::vector<TItemNode*> nodes;
  TTreeView* tv = tree->trv_Main;
  for (int i = 0; i < tv->SelectionCount(); ++i)
    nodes.push_back(static_cast<TItemNode*>(tv->Selections(i)));
  if (nodes.empty())
    if (TItemNode* n = tree->SelectedNode())
      nodes.push_back(n);
  return nodes;
}

void RunNodeLoop(const QString& caption, const std::vector<TItemNode*>& nodes,
                 const std::function<void(TItemNode*)>& act,
                 const std::function<QString(TItemNode*, const QString&)>& question) {
  const int total = int(nodes.size());
  // The window belongs to this local, so it is freed on an Abort as well as at the normal end.
  TLoopProgress progress(caption);
  for (int i = 0; i < total; ++i) {
    TItemNode* node = nodes[size_t(i)];
    try {
      // An action that succeeds leaves its marks (Moved, Copied) on the node itself; the loop
      // returns nothing.
      act(node);
    } catch (const EAbort&) {
      // Caught ahead of Exception so that a silent abort leaves the loop without a question.
      throw;
    } catch (const Exception& e) {
      if (progress.Ask(question(node, e.message()), MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        Abort();
    }
    // Also reached after a failure answered with Yes, so it counts nodes handled, not nodes that
    // succeeded: with 5 nodes and the second failing, the next display is 2 of 5.
    progress.Step(total, i + 1);
  }
}

bool TidyBulkNodes(TBaseTreeFrame* tree, const std::vector<TItemNode*>& nodes) {
  bool changed = false;
  TTreeView* tv = tree->trv_Main;
  tv->setUpdatesEnabled(false);
  for (TItemNode* node : nodes) {
    // The marks are read before the node may be deleted below; pointers to moved nodes in `nodes`
    // must not be used after this function.
    changed = changed || node->Moved || node->Copied;
    if (node->Moved) {
      auto* parent = static_cast<TItemNode*>(node->Parent());
      // A top node has no parent, and the count is kept from falling below 0.
      if (parent && parent->ChildCount > 0)
        --parent->ChildCount;
      node->Delete();
      continue;
    }
    node->SetCut(false);
    node->Copied = false;
  }
  tv->setUpdatesEnabled(true);
  return changed;
}

// ---- search and replace in names ----

bool NameMatchesSearch(const QString& name, const TReplaceOptions& o) {
  if (o.SearchText.isEmpty())
    return name.isEmpty();
  // The comparisons are case-sensitive, and kinds other than 1 and 2 mean contains.
  if (o.SearchKind == 1)
    return name == o.SearchText;
  if (o.SearchKind == 2)
    return name.startsWith(o.SearchText);
  return name.contains(o.SearchText);
}

bool WalkReplaceScope(TOrvaCDS& ds, int scope, bool all, TWinControl* grid, const QString& caption,
                      const TReplaceRowStep& step) {
  const int count = ds.RecordCount();
  const int current = ds.RecNo();
  // Both directions include the current row: with 10 rows and row 4 current, forward gives 10 - 4
  // + 1 = 7 and backward gives 4.
  const int total = scope == rsForward ? count - current + 1 : scope == rsBackward ? current : count;
  bool matched = false;
  // Enables the grid again on every way out, including the early return and an Abort from the step
  // or the stop button.
  struct Enable {
    TWinControl* grid;
    ~Enable() {
      if (grid)
        grid->SetEnabled(true);
    }
  } enable{grid};
  if (grid)
    grid->SetEnabled(false);
  // Scopes other than the three of rows walk nothing.
  if (scope != rsAllRows && scope != rsForward && scope != rsBackward)
    return false;
  TLoopProgress progress(caption);
  const TReplaceAsk ask = [&](const QString& text, int buttons) { return progress.Ask(text, buttons); };
  if (scope == rsAllRows)
    ds.First();
  for (int done = 1; done <= total; ++done) {
    const TReplaceRowResult result = step(ask);
    // A skipped row counts as matched, which keeps RunNameReplace from reporting that nothing was
    // found.
    matched = matched || result != TReplaceRowResult::NoMatch;
    if (result == TReplaceRowResult::Stop || (result == TReplaceRowResult::Replaced && !all))
      break;
    progress.Step(total, done);
    if (scope == rsBackward) {
      // The total is counted once at the start, so the ends of the dataset are tested as well.
      if (ds.RecNo() <= 1)
        break;
      ds.Prior();
    } else {
      ds.Next();
      if (ds.Eof())
        break;
    }
  }
  return matched;
}

namespace {

struct TReplaceCounts {
  int SkippedFree = 0, SkippedOther = 0;
};

// One row of a name replacement.
TReplaceRowResult replaceInRow(const TNameReplaceJob& job, const TReplaceOptions& o, const TReplaceAsk& ask,
                               TReplaceCounts& counts) {
  TOrvaCDS& ds = *job.DataSet;
  const QString name = ds.GetFieldStr(job.NameField);
  if (!(o.SearchText.isEmpty() && job.EmptySearchMatchesAll) && !NameMatchesSearch(name, o))
    return TReplaceRowResult::NoMatch;
  const bool depts = !job.DeptFreeField.isEmpty();
  const bool free = depts && ds.GetFieldBool(job.DeptFreeField);
  // A department-free row is judged by MayFree alone; its department is not looked at.
  if (free && !job.MayFree) {
    ++counts.SkippedFree;
    return TReplaceRowResult::Skipped;
  }
  if (depts && !free && !job.MayOther && ds.GetFieldInt(job.DeptField) != job.UserDept) {
    ++counts.SkippedOther;
    return TReplaceRowResult::Skipped;
  }
  if (o.Confirm) {
    const int answer = ask(u(job.ConfirmText), MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    // The Abort leaves RunNameReplace too, so no closing message follows, whereas a Stop result
    // still lets it report the skipped rows.
    if (answer == mrCancel)
      Abort();
    if (answer != mrYes)
      return TReplaceRowResult::Skipped;
  }
  // An empty search text replaces the whole name, since replacing an empty string would insert the
  // new text between the characters. Otherwise all occurrences within the name change: "ab ab"
  // with "ab" to "c" gives "c c".
  const QString newName = o.SearchText.isEmpty() ? o.ReplaceText : QString(name).replace(o.SearchText, o.ReplaceText);
  try {
    ds.Edit();
    ds.FieldByName(job.NameField)->SetAsString(newName);
    ds.Post();
  } catch (const EAbort&) {
    ds.Cancel();
    throw;
  } catch (const Exception& e) {
    // The edit is dropped before the question, so the row is out of edit state when the walk moves
    // on.
    ds.Cancel();
    return ask(Format(u(job.FailedText), {e.message()}), MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes
               ? TReplaceRowResult::Skipped
               : TReplaceRowResult::Stop;
  }
  // Told after Post has succeeded, so the tree does not get a name that was not saved.
  if (job.Renamed)
    job.Renamed(ds.GetFieldInt(job.KeyField), newName);
  return TReplaceRowResult::Replaced;
}

}  // namespace

void RunNameReplace(const TNameReplaceJob& job, const TReplaceOptions& o, const QString& caption) {
  TReplaceCounts counts;
  const bool matched = WalkReplaceScope(*job.DataSet, o.Scope, o.AllOccurrences, job.Grid, caption,
                                        [&](const TReplaceAsk& ask) { return replaceInRow(job, o, ask, counts); });
  if (counts.SkippedFree > 0 || counts.SkippedOther > 0)
    ShowMessageDlg(Format(u(job.SkippedText), {counts.SkippedFree, counts.SkippedOther}), mtInformation, MsgBtn(mbOK));
  else if (!matched)
    ShowMessageDlg(Format(u(SReplaceNotFound), {o.SearchText}), mtInformation, MsgBtn(mbOK));
}
