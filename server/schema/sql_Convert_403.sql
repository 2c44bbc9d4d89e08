-- Version 403: the payroll event kinds each user may or may not use.
CREATE TABLE _UserWTransKind (
  uwtrk_UserNum INTEGER NOT NULL,
  uwtrk_WTransKindKey INTEGER NOT NULL,
  uwtrk_Deny {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserWTransKind__Users" FOREIGN KEY (uwtrk_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE)
GO
CREATE UNIQUE INDEX "IX__UserWTransKind_UserWTransKind" ON _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey)
GO
