object ZfdForm1: TZfdForm
  Caption = 'سرجمع درخواستهاي کالاها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
