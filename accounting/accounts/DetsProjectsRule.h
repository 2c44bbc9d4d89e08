// The projects on the server: a project is a detail account of class 4 with
// at most one row of supplementary information in _Projects. The projects
// screen reads and writes them as one row of the view nv_DetsProjects, whose
// writes are done here, in the apply's transaction: an insert makes the
// class-4 detail under the given group through the detail tree's rule (its
// code, level, class and department come from the group) and its project
// row; an update writes both (the project row is made when the detail had
// none); a delete removes both. Rows written to _Projects themselves must
// name a detail of class 4.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <map>

class DbConnection;
class TRowRules;

inline constexpr char DetsProjectsView[] = "nv_DetsProjects";
inline constexpr char ProjectsTable[] = "_Projects";
inline constexpr char SProjectsDetKindNot4[] = "_ProjectsDetKindNot4";
inline constexpr char SProjectDetClassChange[] = "_CannotChangeKindOfProjectDetailWithAuxData";
// The projects' class of details.
inline constexpr int ProjectDetKind = 4;

namespace DetsProjects {

// Inserts a detail through the detail tree's rule and returns its key.
using TDetInserter = std::function<int(DbConnection&, const std::map<QString, QVariant>&)>;

// Adds the rules of _Projects and nv_DetsProjects. Updates and deletes of
// the detail part run the rules `rules` holds for _Dets; the rules object
// outlives the ones added.
void AddRules(TRowRules& rules, TDetInserter insertDet);

}  // namespace DetsProjects
