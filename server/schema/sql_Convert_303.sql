-- Version 303.
ALTER TABLE _orva_SysInf ADD COLUMN orvsys_CompanyLogo {BLOB}
GO
