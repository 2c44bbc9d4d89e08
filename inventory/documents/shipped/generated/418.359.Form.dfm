object ZfdForm1: TZfdForm
  Caption = 'كارت مجموعه كالا'
  ClientWidth = 660
  ClientHeight = 494
  XMLData = '<ZFD/>'
end
