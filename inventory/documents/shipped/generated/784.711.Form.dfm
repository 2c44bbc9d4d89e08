object ZfdForm1: TZfdForm
  Caption = 'سرجمع درخواستهاي مراکز مصرف یا تامین کالاها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
