// The bulk commands of the code tree screens (accounts, details,
// locations): the stoppable loop of one request per selected tree node, the
// tidying of the tree after it, and the search and replace in the names of
// the list's rows.
//
//   RunNodeLoop(caption, SelectedTreeNodes(tree), [&](TItemNode* n) { send(n); n->Moved = true; }, question);
//   if (TidyBulkNodes(tree, nodes)) list->btn_RefreshClick(nullptr);
#pragma once

#include "ui/framework/ReplaceDlg.h"

#include <functional>
#include <vector>

class TBaseTreeFrame;
class TItemNode;
class TOrvaCDS;
class TWinControl;

inline constexpr char SReplaceNotFound[] = "عبارت جستجو \"%s\" يافت نشد.";

// The tree's selected nodes in the order they were selected; the focused
// node alone when the tree keeps no selection list.
std::vector<TItemNode*> SelectedTreeNodes(TBaseTreeFrame* tree);

// Runs `act` on each node under a progress window with a stop button. A
// failure other than a silent abort asks `question(node, error text)`: Yes
// goes on with the next node, No ends the loop silently; so does the stop
// button.
void RunNodeLoop(const QString& caption, const std::vector<TItemNode*>& nodes,
                 const std::function<void(TItemNode*)>& act,
                 const std::function<QString(TItemNode*, const QString&)>& question);

// Removes the moved (or deleted) nodes from the tree, lowering their
// parents' child counts, and clears the cut and copied marks of the others;
// true when any node was moved, deleted or copied (the list then refreshes).
bool TidyBulkNodes(TBaseTreeFrame* tree, const std::vector<TItemNode*>& nodes);

// Search and replace in the names of a list's rows, one kind of row
// (accounts or details) described by its fields and its messages.
struct TNameReplaceJob {
  TOrvaCDS* DataSet = nullptr;
  TWinControl* Grid = nullptr;  // disabled while the rows are walked
  // Without a department-free field every row may be renamed.
  QString KeyField, NameField, DeptFreeField, DeptField;
  int UserDept = 0;
  bool MayFree = true, MayOther = true;  // rows the user may rename
  const char* ConfirmText = nullptr;     // per row, Yes / No / Cancel
  const char* FailedText = nullptr;      // "%s": the error; Yes goes on
  const char* SkippedText = nullptr;     // the department-free and other-department counts
  // An empty search text matches every row (else only the empty names).
  bool EmptySearchMatchesAll = false;
  // A saved new name, for the tree's caption.
  std::function<void(int key, const QString& name)> Renamed;
};

// Whether the name matches: an empty search text matches empty names;
// otherwise by the kind of match (contains, equals, starts with).
bool NameMatchesSearch(const QString& name, const TReplaceOptions& options);

// What one row of a replace walk came to; Stop ends the walk.
enum class TReplaceRowResult { NoMatch, Skipped, Replaced, Stop };
// A question asked with the progress window hidden.
using TReplaceAsk = std::function<int(const QString& text, int buttons)>;
using TReplaceRowStep = std::function<TReplaceRowResult(const TReplaceAsk& ask)>;

// Walks the rows of a replace scope (all from the first, from the current
// row on, from it back to the first; any other scope walks none) with the
// grid disabled under a stoppable progress window titled with the caption,
// judging each row by `step`; unless `all`, the first replacement ends the
// walk. True when any row matched.
bool WalkReplaceScope(TOrvaCDS& ds, int scope, bool all, TWinControl* grid, const QString& caption,
                      const TReplaceRowStep& step);

// Walks the rows of the options' scope from the current row (or the first),
// renames the matching ones the user may change, and tells the skipped or
// not found at the end.
void RunNameReplace(const TNameReplaceJob& job, const TReplaceOptions& options, const QString& caption);
