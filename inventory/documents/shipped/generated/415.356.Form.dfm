object ZfdForm1: TZfdForm
  Caption = 'كارت مركز مصرف يا تامين كالا'
  ClientWidth = 660
  ClientHeight = 1250
  XMLData = '<ZFD/>'
end
