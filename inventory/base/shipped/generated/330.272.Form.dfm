object ZfdForm1: TZfdForm
  Caption = 'تدوين يك مجموعه كالا'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
