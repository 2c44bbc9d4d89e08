object ZfdForm1: TZfdForm
  Caption = 'بچهاي كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
