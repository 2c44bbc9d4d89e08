object ZfdForm1: TZfdForm
  Caption = 'كارت كالا'
  ClientWidth = 660
  ClientHeight = 899
  XMLData = '<ZFD/>'
end
