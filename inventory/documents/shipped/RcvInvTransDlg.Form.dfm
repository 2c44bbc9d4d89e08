object ZfdForm1: TZfdForm
  Caption = 'تدوين يك سطر برگه ورود'
  ClientWidth = 660
  ClientHeight = 414
  XMLData = '<ZFD/>'
end
