object ZfdForm1: TZfdForm
  Caption = 'سرجمع درخواستهاي کالاهاي يک مجموعه'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
