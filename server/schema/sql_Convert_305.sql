-- Version 305: payroll calendar of the system information (the upgrade sets
-- the base year to the current solar year); the departments of each user.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WDateIsLatin {BOOL} NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseYear INTEGER NOT NULL DEFAULT 0;
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_WBaseMonth INTEGER NOT NULL DEFAULT 0
GO
-- The departments a user may (or, with ud_Deny, may not) work in; with
-- ud_ReportOnly, only for reports.
CREATE TABLE _UserDept (
  ud_UserNum INTEGER NOT NULL,
  ud_DeptNum INTEGER NOT NULL,
  ud_Deny {BOOL} NOT NULL DEFAULT 0,
  ud_ReportOnly {BOOL} NOT NULL DEFAULT 0,
  CONSTRAINT "FK__UserDept__Users" FOREIGN KEY (ud_UserNum) REFERENCES _Users (u_Num) ON DELETE CASCADE,
  CONSTRAINT "FK__UserDept__Depts" FOREIGN KEY (ud_DeptNum) REFERENCES _Depts (dpt_Num))
GO
CREATE UNIQUE INDEX "IX__UserDept_UserDept" ON _UserDept (ud_UserNum, ud_DeptNum)
GO
