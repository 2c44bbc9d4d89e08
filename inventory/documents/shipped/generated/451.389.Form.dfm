object ZfdForm1: TZfdForm
  Caption = 'گردش بچهاي كالا'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
