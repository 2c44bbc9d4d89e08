object ZfdForm1: TZfdForm
  Caption = 'تعاريف سالهاي قمري'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
